#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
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

class MediationHandler;
class StarReveal;

// The controller of a level run in the gameplay scene: wakes the chosen level
// and bike, runs the level clock, pauses and resumes, answers the back key and
// focus changes, dispatches the panel buttons and moves between scenes. The
// statics carry a run over the reloads of the scene (respawn, retry, next).
class GameManager final : public engine::Behaviour {
    ENGINE_COMPONENT(GameManager)
public:
    static engine::Static<engine::Ref<GameManager>> instance;
    static engine::Static<int> isFail;
    static engine::Static<int> skipcount;
    static engine::Static<float> currentTimer;
    static engine::Static<int> star;
    static engine::Static<int> ischance;
    static engine::Static<int> jungleFreeRevive;
    static engine::Static<bool> isRespawn;
    static engine::Static<engine::Vector3> lastPointPosition;
    static engine::Static<int> cp;
    // The player asked for the garage on the way home; the menu opens it and clears this.
    static engine::Static<bool> upgrade;

    // Level content.
    std::vector<engine::Ref<engine::GameObject>> levels;            // level n at n - 1
    std::vector<engine::Ref<engine::GameObject>> playerBikessssss;  // bike i at i
    engine::Ref<engine::GameObject> playerBike;
    engine::Ref<engine::GameObject> playerbikepos;         // child n - 1: the start point of level n
    std::vector<engine::Ref<engine::GameObject>> objects;  // tutorial hints
    // Panels.
    engine::Ref<engine::GameObject> LevelFailedPanel;
    engine::Ref<engine::GameObject> LevelCompletepanel;
    engine::Ref<engine::GameObject> LevelPausePanel;
    engine::Ref<engine::GameObject> HUDPanel;
    engine::Ref<engine::GameObject> blackImage;  // the intro fade
    engine::Ref<engine::GameObject> settings;
    engine::Ref<engine::GameObject> controlPanel;
    engine::Ref<engine::GameObject> revivePanal;
    engine::Ref<engine::GameObject> rateUsPanelShow;
    engine::Ref<engine::GameObject> loading;  // shown before every scene change
    engine::Ref<engine::GameObject> claimedRewardText;
    engine::Ref<engine::GameObject> completeeeComp;
    engine::Ref<engine::GameObject> staticAdComp;
    // Basic-controls lesson: child 0 holds the instruction text in its child 0, child 1 the
    // pointing hints (animator booleans "throttle", "brake", "tilt", "jump"), child 2 the tilt picture.
    engine::Ref<engine::GameObject> tutorialScreen;
    engine::Ref<engine::GameObject> splash;  // the template of the water splash a water zone copies
    engine::Ref<engine::GameObject> Waterrr;
    // HUD controls.
    engine::Ref<engine::GameObject> throttleButton;
    engine::Ref<engine::GameObject> brakeButton;
    engine::Ref<engine::GameObject> pauseButton;
    engine::Ref<engine::GameObject> leftButton;
    engine::Ref<engine::GameObject> rightButton;
    engine::Ref<engine::GameObject> leftRightButton;
    engine::Ref<engine::GameObject> jumpButton;
    // Fail and skip.
    engine::Ref<engine::GameObject> skipButton;
    engine::Ref<engine::GameObject> SkipLevelButton;
    engine::Ref<engine::GameObject> watchVideoButton;
    engine::Ref<engine::GameObject> notAvailableSkip;
    engine::Ref<engine::GameObject> notAvailableRevive;
    engine::Ref<engine::GameObject> notAvailableCoin2X;
    engine::Ref<engine::Text> rewAdAvailable;
    engine::Ref<engine::Text> UseCoinsText;
    engine::Ref<engine::GameObject> SkipLevelRewardedButton;
    engine::Ref<engine::GameObject> NotEnoughCoins;
    engine::Ref<engine::GameObject> watchVideoLoading;
    engine::Ref<engine::GameObject> AskPermissionPanel;
    engine::Ref<engine::GameObject> FlashSnap;
    engine::Ref<engine::GameObject> BorderImage;  // its parent: the snapshot frame; grandparent: the container
    engine::Ref<engine::GameObject> RAWimageBG;
    std::shared_ptr<engine::Image> tempPhototexture;  // the last snapshot
    // Results.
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
    std::vector<engine::Ref<engine::GameObject>> cashDoublerEnablerObjects;
    // HUD texts.
    engine::Ref<engine::Text> currentTimeText;
    engine::Ref<engine::Text> TotalCoinsText;
    engine::Ref<engine::Text> levelNumberText;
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
    bool isTutorialInProgress = false;
    // Audio.
    engine::Ref<engine::AudioSource> CompleteSound;
    engine::Ref<engine::AudioSource> FailedSound;
    engine::Ref<engine::AudioSource> chechkpointsound;
    engine::Ref<engine::AudioSource> buttonsound;
    engine::Ref<engine::AudioSource> gamePlayeAudio;
    engine::Ref<engine::AudioSource> CoinSound;
    engine::Ref<engine::AudioSource> FireWorkSound;
    engine::Ref<engine::AudioSource> GoodJobSound;
    engine::Ref<engine::AudioSource> musicGamePlay;
    engine::Ref<engine::AudioSource> clickSound;
    // Cross-promotion: three groups of three icons.
    std::vector<engine::Ref<engine::GameObject>> patchIcons;
    std::vector<engine::Ref<engine::GameObject>> patchicons1;
    std::vector<engine::Ref<engine::GameObject>> patchIcons2;
    // Banner containers.
    engine::Ref<engine::GameObject> bannerContainerComp;
    engine::Ref<engine::GameObject> bannerContainerPause;
    engine::Ref<engine::GameObject> bannerContainerFail;
    // Visuals.
    engine::Ref<engine::GameObject> mainCamera;  // the camera rig
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> tubeTransparent;
    engine::Ref<engine::GameObject> completeCamPos;  // the camera's spot at the finish
    // Run state.
    int front_flips = 0;
    int back_flips = 0;
    std::vector<float> target_time_for_3_stars;  // level n at n - 1
    float target_time_for_2_stars = 0.0f;
    int CoinsToRevive = 500;
    int bikNumbr = 0;          // ridden when this scene lacks the bike the player chose
    int ridingBike = 0;        // index into playerBikessssss of the bike this run rides
    bool isCompleted = false;  // true: the level clock stands still
    bool isFinished = false;
    bool rewardPaid = false;  // the count-up has shown the reward paid into the balance
    bool isFailRewarded = false;
    bool isFirstTime = true;  // until the app first loses focus
    std::string hurdleName;   // the hurdle zone the rider is in, "" outside
    bool isThrottleforward = false;
    bool isBrakebackward = false;
    bool isleftside = false;
    bool isRightside = false;
    engine::Ref<MediationHandler> mediationHandler;

    // How many levels this scene holds: level n is levels[n - 1].
    int LevelCount() const;

    // Minutes and rounded seconds, "MM : SS".
    static std::string ClockText(float seconds);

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

    // Panel buttons by name; unknown names do nothing.
    void Buttonsargs(const std::string& button);
    void gameHault();

    // Training locks: which HUD buttons take presses while a lesson waits.
    void EnableTutoraialObjects();
    void DisableTutoraialObjects();
    void EnableBrakeTutorialControls();
    void DisableBrakeTutorialControls();
    void EnableInAirTutorial();
    void EnableInAirRightButtonTutorial();
    void DisableInAirRightButtonTutorial();

    // Called by level objects and the crash detection.
    void DiscableControl();
    void EnableControl();
    void hideHud();
    void HideControls();
    void ShowControls();
    void DisableControlLevel11();
    void EnaableControlLevel11();
    void manageStable();
    void GameBannerContainerEnable();
    void GameBannerContainerDisable();
    void levelComplete();
    void CheckLevelFail();
    void WaitForSeondsssFail();
    void levelFailed();
    // Begins (true) or completes (false) the first basic-controls step not yet done.
    void tutorialFunction(bool start);
    void GameManagerTutorialEnable();
    void tutttt();
    // A lesson stands still until its one open control is used; nothing else may unfreeze it.
    bool LessonWaits() const;

    // Results: the completion panel, its count-up and the double-coins offer.
    // A finished run's result, decided and saved when the completion panel opens; the count-up shows it.
    struct LevelResult {
        int level = 0, backFlips = 0, frontFlips = 0, stars = 0;
        std::string neededText;  // what the panel says about the next star
        int LevelPay() const;
        int BackFlipPay() const;
        int FrontFlipPay() const;
        int StarPay() const;
        int Total() const;
    };
    std::optional<LevelResult> result;
    // Decides the result and saves the unlock, the star record and the pay in one transaction, once.
    void SaveResult();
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

    // Failure: respawns, the failure panel, the revive and skip offers, the crash snapshot.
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

    // Scene navigation.
    void levelOne();
    void levelTwo();
    void levelThree();
    void levelForth();
    void levelSelecth(int level);
    void ShowInfoPanel();
    void loadHome();
    void loadlevel();
    void Cameraget();
    void PlayS();

    // Rate-us panel.
    void RateUsFunction();
    void RateUsLaterFunction();
    void YesEmailFunction();

    void RandomGameIcon();
    void ReturnedFromFocused();

    // Button targets that do nothing.
    void GameLinks();
    void FBPage();
    void Privacy();
    void InvokeRewAdChecker();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    // Back into the run at the last checkpoint: the scene reloads as a respawn.
    void Respawn();
    void CloseSnapshotThenFail(float after, float adAfter);
    void SaveSnapshotThenFail();

    struct ButtonLocks {
        bool jump, right, left, throttle, brake, pause;
    };
    void SetButtonsInteractable(const ButtonLocks& open);
    void BeginLessonStep();
    void CompleteLessonStep();
    void ApplyControlSchemeToBike();
    // Start sequence.
    int ChosenBike() const;
    void SetVolumes();
    void PlayIntroFade();
    void ApplySoundSwitch();
    // Focus: the share timer of the settings runs while the player is away.
    void StartShareTimer();
    void FinishShareTimer();
    // Buttons.
    void Dispatch(const std::string& button);
    void Pause();
    void Resume();
    void Retry();
    void Home();
    void Next();
    void BackKey();
    void ShowLoading();
    void ResetRunForNewAttempt();
    void LoadLevelDirectly(int level);
    void CloseRateUs(int rateusDone);
    void LoadInterstitialIfAny();
};

}  // namespace game
