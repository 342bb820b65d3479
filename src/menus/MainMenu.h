#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class Slider;
class Text;
}  // namespace engine

namespace game {

class MediationHandler;

// The panel menu: the main view, the garage with its bikes, mode and level selection, settings,
// free coins from the social pages, the daily reward and the quit question, all panels of one scene.
// Almost every button calls buttonsargs with the name of its action. The statics carry the player's
// choices and switches to the gameplay scene.
class MainMenu final : public engine::Behaviour {
    ENGINE_COMPONENT(MainMenu)
public:
    static engine::Static<engine::Ref<MainMenu>> Instance;
    static engine::Static<bool> musiconoff;
    static engine::Static<bool> soundonoff;
    static engine::Static<bool> isLaunch;
    static engine::Static<bool> animationend;  // the launch animation has played
    static engine::Static<int> CurrentLevel;
    static engine::Static<int> CurrentBike;
    static engine::Static<int> bikeindex;
    static engine::Static<int> currentLevelCoins;

    // Panels.
    engine::Ref<engine::GameObject> mainmenuPanel;
    engine::Ref<engine::GameObject> garragePanel;
    engine::Ref<engine::GameObject> modeSelection;
    engine::Ref<engine::GameObject> LevelSelectionPanel;
    engine::Ref<engine::GameObject> LoadingPanel;
    engine::Ref<engine::GameObject> SettingPanel;
    engine::Ref<engine::GameObject> freePanel;
    engine::Ref<engine::GameObject> QuitPanel;
    engine::Ref<engine::GameObject> weeklyRewardPanel;
    engine::Ref<engine::GameObject> ClaimTwitterReward;  // the reward-claimed notice
    engine::Ref<engine::GameObject> noTwitterReward;     // came back too soon
    std::vector<engine::Ref<engine::GameObject>> notAvailableRew;
    engine::Ref<engine::GameObject> crossPromotionPanel;
    // Scenery of the main view and of the garage.
    engine::Ref<engine::GameObject> mainmenuEnviornment;
    engine::Ref<engine::GameObject> shopenviornment;
    // Garage.
    std::vector<engine::Ref<engine::GameObject>> bikemodels;  // each under its own parent object
    engine::Ref<engine::GameObject> imgdetail;                // one child per bike
    engine::Ref<engine::GameObject> Buybtn;
    engine::Ref<engine::GameObject> Ridebtn;
    engine::Ref<engine::GameObject> notSuffiecient;  // shown a moment when the coins fall short
    engine::Ref<engine::Text> Pricecoinstxt;
    engine::Ref<engine::GameObject> mainCamera;  // the garage camera
    engine::Ref<engine::Animator> topbar;
    // Progress.
    std::vector<engine::Ref<engine::GameObject>> lockButtons;      // one overlay per level slot
    std::vector<engine::Ref<engine::GameObject>> modeLockButtons;  // three locks, then three badges
    std::vector<engine::Ref<engine::GameObject>> levelObjects;     // four scenery variants
    // Ticks.
    engine::Ref<engine::GameObject> soundTick;
    engine::Ref<engine::GameObject> musicTick;
    std::vector<engine::Ref<engine::GameObject>> enableSelectedController;  // buttons, tilt
    std::vector<engine::Ref<engine::GameObject>> qualityObjects;
    // Labels.
    engine::Ref<engine::Text> Totalcoinstxt1;
    engine::Ref<engine::Text> totalStar;
    engine::Ref<engine::Text> totalStar1;
    engine::Ref<engine::GameObject> fpsCounterText;
    // Audio and sliders.
    engine::Ref<engine::AudioSource> mainmenumusic;
    engine::Ref<engine::AudioSource> buttonsounds;
    engine::Ref<engine::Slider> musicVolumeSlider;
    engine::Ref<engine::Slider> soundVolumeSlider;
    // Social rewards: two buttons each; claimedTxt is YouTube, Facebook, Twitter.
    std::vector<engine::Ref<engine::Button>> youtubeButton;
    std::vector<engine::Ref<engine::Button>> twitterButton;
    std::vector<engine::Ref<engine::Button>> FacebookButton;
    std::vector<engine::Ref<engine::Text>> claimedTxt;
    engine::Ref<engine::Animator> anim;            // the main panel's
    engine::Ref<engine::Animator> mainmenucam2nd;  // the menu camera's
    std::vector<int> Coins;                        // each level's coin value

    // How long the player must stay on a social page for its reward.
    float mainTIme = 5.0f;
    double startTime = 0.0;
    double endTime = 0.0;
    bool isTwitterSharing = false;
    bool isFacebookSharing = false;
    int qualityCount = 0;
    bool isFirstTime = true;  // until the first loss of focus

    void buttonsargs(const std::string& btnName);
    void LoadLevel(int levelNum);
    void subsribe();
    void Follow();
    void Like();
    void ClaimYouTubeReward() { subsribe(); }
    void CloseDailyReward();
    void IncreaseQuality(int qualtyCount);
    void VolumeFunctionMusic();
    void VolumeFunctionSound();
    void LevelInitilizer();
    void Unlocker();
    void NoVideoAvailable();
    void GameLin(const std::string& link);
    void GameLinks(const std::string& link);
    void CrossPlateAd();
    void SetText();
    void quittt();

    // Reached by delayed calls of the start-up timeline and of the buttons.
    void ShowLocks();
    void InitVolumes();
    void CheckQuality();
    void LateInit();
    void ShowMainPanel();
    void ShowDailyReward();
    void HideDailyReward();
    void ApplyQuality();
    void HideNoVideoNotices();
    void HideNotEnoughCoins();
    void EnableGarageArrows();
    void ShowClaimedNotice();
    void AfterFocusReturns();

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void OpenGarageForUpgrade();
    void Click();
    void GarageView();
    void ShowMainView();
    void BrowseGarage(int step);
    void BuyBike();
    void ShowBike(int index, bool shown);
    void ShowSocialClaimed(const std::vector<engine::Ref<engine::Button>>& buttons, size_t label, bool claimed);
    void PayOutSharing();
    void Back();
};

// The quick-play controller of the menu: Play starts the next level to beat, and the sliders' volumes are
// shared with the other screens. An interstitial is asked for whenever the menu appears.
class MainMenuManager final : public engine::Behaviour {
    ENGINE_COMPONENT(MainMenuManager)
public:
    static engine::Static<float> music;
    static engine::Static<float> sound;

    engine::Ref<MediationHandler> mediationHandler;
    engine::Ref<engine::AudioSource> mainmenumusic;
    engine::Ref<engine::AudioSource> buttonsound;
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> soundSlider;

    void Play();
    void GoToPlay();
    void Quit();
    void SoundManager();
    void musicManager(float value);

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
