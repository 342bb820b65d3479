#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Statics.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class Camera;
struct Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class StarReveal;

// The controller of a level run. Here: the HUD's input operations and flags
// that the bike reads, the control scheme, the references the bike needs
// (start point, levels, progress sliders) and the flip counters.
class GameManager final : public engine::Behaviour {
    ENGINE_COMPONENT(GameManager)
public:
    static engine::Static<engine::Ref<GameManager>> instance;
    static engine::Static<int> isFail;
    static engine::Static<int> skipcount;
    // Run state that survives reloads of the gameplay scene (respawn, retry, next).
    static engine::Static<float> currentTimer;
    static engine::Static<int> star;
    static engine::Static<int> ischance;
    static engine::Static<int> jungleFreeRevive;
    static engine::Static<bool> isRespawn;
    static engine::Static<engine::Vector3> lastPointPosition;
    static engine::Static<int> cp;

    // Level content.
    std::vector<engine::Ref<engine::GameObject>> levels;  // level n at n - 1
    engine::Ref<engine::GameObject> playerBike;
    engine::Ref<engine::GameObject> playerbikepos;  // first child: the start point
    // Panels.
    engine::Ref<engine::GameObject> LevelFailedPanel;
    engine::Ref<engine::GameObject> LevelCompletepanel;
    engine::Ref<engine::GameObject> LevelPausePanel;
    engine::Ref<engine::GameObject> HUDPanel;
    engine::Ref<engine::GameObject> controlPanel;
    // HUD controls.
    engine::Ref<engine::GameObject> throttleButton;
    engine::Ref<engine::GameObject> brakeButton;
    engine::Ref<engine::GameObject> pauseButton;
    engine::Ref<engine::GameObject> leftButton;
    engine::Ref<engine::GameObject> rightButton;
    engine::Ref<engine::GameObject> leftRightButton;
    engine::Ref<engine::GameObject> jumpButton;
    engine::Ref<engine::GameObject> SkipLevelButton;
    // Checkpoint HUD.
    engine::Ref<engine::Slider> playerDirection;
    engine::Ref<engine::Slider> checkpoint1;
    engine::Ref<engine::Slider> checkpoint2;
    engine::Ref<engine::Slider> checkpoint3;
    engine::Ref<engine::Slider> checkpoint4;
    engine::Ref<engine::Slider> checkpoint5;
    // Training overlays and flip popups.
    engine::Ref<engine::GameObject> trainingLevelThreee;
    engine::Ref<engine::GameObject> brakeTrainingLevelSeven;
    engine::Ref<engine::GameObject> inAirTrainingLevelFour;
    engine::Ref<engine::GameObject> inAirTrainingRightButtonLevelFour;
    engine::Ref<engine::GameObject> backFlip;
    engine::Ref<engine::GameObject> frontFlip;
    bool isInAirRight = false;
    // Audio.
    engine::Ref<engine::AudioSource> clickSound;
    engine::Ref<engine::AudioSource> CompleteSound;
    engine::Ref<engine::AudioSource> FireWorkSound;
    engine::Ref<engine::AudioSource> chechkpointsound;
    // Visuals.
    engine::Ref<engine::GameObject> mainCamera;  // the camera rig
    engine::Ref<engine::GameObject> tubeTransparent;
    engine::Ref<engine::GameObject> completeCamPos;  // the camera's spot at the finish
    // Run state.
    int front_flips = 0;
    int back_flips = 0;
    bool isCompleted = false;  // true: the level clock stands still
    bool isFinished = false;
    bool isTutorialInProgress = false;
    std::string hurdleName;  // the hurdle zone the rider is in, "" outside
    bool isThrottleforward = false;
    bool isBrakebackward = false;
    bool isleftside = false;
    bool isRightside = false;

    // Pressed (true) and released (false) by the HUD buttons.
    void isThrottledefine(bool forward);
    void isbrakedefine(bool brake);
    void isLeftdefine(bool left);
    void isrightdefine(bool right);
    void jump();
    void select_a_control(int control);
    void ClickButtonLeft();
    void cancel();
    void ShowFailAd();
    void Buttonsargs(const std::string& button);

    // Training locks: which HUD buttons take presses while a lesson waits.
    void EnableBrakeTutorialControls();
    void EnableInAirTutorial();
    void EnableInAirRightButtonTutorial();
    void DisableInAirRightButtonTutorial();

    // Results: the completion panel, its count-up and the double-coins offer.
    engine::Ref<StarReveal> starfx;
    engine::Ref<StarReveal> blankStarFX;
    std::vector<engine::Ref<engine::GameObject>> offStar;  // 0-2 the empty stars, 3-5 the 1-, 2-, 3-star decorations
    engine::Ref<engine::Text> completeNumberText;
    engine::Ref<engine::Text> frontFlipText;
    engine::Ref<engine::Text> backFlipText;
    engine::Ref<engine::Text> totalTimeText;
    engine::Ref<engine::Text> completeCoinsText;
    engine::Ref<engine::Text> backFlipCoinsText;
    engine::Ref<engine::Text> frontFlipCoinsText;
    engine::Ref<engine::Text> totalTimeCoinsText;
    engine::Ref<engine::Text> totalText;
    engine::Ref<engine::Text> starTextNeededText;
    std::vector<engine::Ref<engine::Text>> doubleCoinText;  // 0, 1 the doubled reward; 2 the stars
    engine::Ref<engine::GameObject> cashDoubler;
    engine::Ref<engine::GameObject> claimedRewardText;
    engine::Ref<engine::Text> rewAdAvailable;
    std::vector<engine::Ref<engine::GameObject>> cashDoublerEnablerObjects;
    engine::Ref<engine::AudioSource> CoinSound;
    engine::Ref<engine::AudioSource> GoodJobSound;
    engine::Ref<engine::AudioSource> gamePlayeAudio;
    engine::Ref<engine::GameObject> rateUsPanelShow;
    engine::Ref<engine::Camera> cam;
    std::vector<float> target_time_for_3_stars;  // level n at n - 1
    float target_time_for_2_stars = 0.0f;

    void rateUsComplete();
    engine::Routine complete_panel_coins_scenerio();
    void Completedelay();
    void Stars1Animation();
    void Stars2AnimationAndTime();
    void Stars3AnimationAndTime();
    void MissOutCashDoubler();
    void CashDoublerPaanaal();
    void RewAvailbe();
    void NoRewAvailbe();
    void PlayS();
    void Cameraget();

    // Failure: respawns, the failure panel, the revive and skip offers, the crash snapshot.
    engine::Ref<engine::GameObject> watchVideoButton;
    engine::Ref<engine::GameObject> skipButton;
    engine::Ref<engine::GameObject> SkipLevelRewardedButton;
    engine::Ref<engine::GameObject> notAvailableSkip;
    engine::Ref<engine::GameObject> notAvailableRevive;
    engine::Ref<engine::GameObject> notAvailableCoin2X;
    engine::Ref<engine::GameObject> NotEnoughCoins;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::GameObject> watchVideoLoading;
    engine::Ref<engine::GameObject> AskPermissionPanel;
    engine::Ref<engine::GameObject> FlashSnap;
    engine::Ref<engine::GameObject> BorderImage;  // its parent: the snapshot frame; grandparent: the container
    engine::Ref<engine::GameObject> RAWimageBG;
    std::shared_ptr<engine::Image> tempPhototexture;  // the last snapshot
    engine::Ref<engine::AudioSource> FailedSound;
    int CoinsToRevive = 500;
    bool isFailRewarded = false;

    void CheckLevelForJungleFail();
    void Faileddelay();
    void FailSnap();
    void ShowSnap();
    void HideSnappp();
    void FailLargeBanner();
    void OnReviveClicked();
    void increasetext();
    void CancelRewardedAdsss();
    void NoVideoAvailable();
    void NoVideoAvailbeHide();
    void SkipPaanaal();
    // The failure panel's buttons ("WatchVideo", "usecoins", "SaveSnap", "Allow", "Deny", "CloseSnap").
    bool FailureButton(const std::string& button);
    // Writes a snapshot into the pictures folder; a failure is logged and ignored.
    static void SavePhoto(const engine::Image& picture);
    static std::string ScreenShotName(int width, int height);

    // Called by level objects and the crash detection.
    void DiscableControl();
    void EnableControl();
    void hideHud();
    void HideControls();
    void ShowControls();
    void DisableControlLevel11();
    void EnaableControlLevel11();
    void levelComplete();
    void CheckLevelFail();
    void WaitForSeondsssFail();
    void levelFailed();
    void tutorialFunction(bool start);

protected:
    void Start() override;

private:
    // Back into the run at the last checkpoint: the scene reloads as a respawn.
    void Respawn();
    void CloseSnapshotThenFail(float after, float adAfter);
    void SaveSnapshotThenFail();

    struct ButtonLocks {
        bool jump, right, left, throttle, brake, pause;
    };
    void SetButtonsInteractable(const ButtonLocks& open);
    void ApplyControlSchemeToBike();
};

}  // namespace game
