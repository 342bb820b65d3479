#include "menus/MainMenu.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

engine::Static<engine::Ref<MainMenu>> MainMenu::Instance;
engine::Static<bool> MainMenu::musiconoff{true};
engine::Static<bool> MainMenu::soundonoff{true};
engine::Static<bool> MainMenu::isLaunch{true};
engine::Static<bool> MainMenu::animationend{false};
engine::Static<int> MainMenu::CurrentLevel{0};
engine::Static<int> MainMenu::CurrentBike{0};
engine::Static<int> MainMenu::bikeindex{0};
engine::Static<int> MainMenu::currentLevelCoins{0};

ENGINE_REGISTER_COMPONENT(MainMenu, engine::Behaviour) {
    t.field("mainmenuPanel", &MainMenu::mainmenuPanel);
    t.field("garragePanel", &MainMenu::garragePanel);
    t.field("modeSelection", &MainMenu::modeSelection);
    t.field("LevelSelectionPanel", &MainMenu::LevelSelectionPanel);
    t.field("LoadingPanel", &MainMenu::LoadingPanel);
    t.field("SettingPanel", &MainMenu::SettingPanel);
    t.field("freePanel", &MainMenu::freePanel);
    t.field("QuitPanel", &MainMenu::QuitPanel);
    t.field("weeklyRewardPanel", &MainMenu::weeklyRewardPanel);
    t.field("ClaimTwitterReward", &MainMenu::ClaimTwitterReward);
    t.field("noTwitterReward", &MainMenu::noTwitterReward);
    t.field("notAvailableRew", &MainMenu::notAvailableRew);
    t.field("crossPromotionPanel", &MainMenu::crossPromotionPanel);
    t.field("mainmenuEnviornment", &MainMenu::mainmenuEnviornment);
    t.field("shopenviornment", &MainMenu::shopenviornment);
    t.field("bikemodels", &MainMenu::bikemodels);
    t.field("imgdetail", &MainMenu::imgdetail);
    t.field("Buybtn", &MainMenu::Buybtn);
    t.field("Ridebtn", &MainMenu::Ridebtn);
    t.field("notSuffiecient", &MainMenu::notSuffiecient);
    t.field("Pricecoinstxt", &MainMenu::Pricecoinstxt);
    t.field("mainCamera", &MainMenu::mainCamera);
    t.field("topbar", &MainMenu::topbar);
    t.field("lockButtons", &MainMenu::lockButtons);
    t.field("modeLockButtons", &MainMenu::modeLockButtons);
    t.field("levelObjects", &MainMenu::levelObjects);
    t.field("soundTick", &MainMenu::soundTick);
    t.field("musicTick", &MainMenu::musicTick);
    t.field("enableSelectedController", &MainMenu::enableSelectedController);
    t.field("qualityObjects", &MainMenu::qualityObjects);
    t.field("Totalcoinstxt1", &MainMenu::Totalcoinstxt1);
    t.field("totalStar", &MainMenu::totalStar);
    t.field("totalStar1", &MainMenu::totalStar1);
    t.field("fpsCounterText", &MainMenu::fpsCounterText);
    t.field("mainmenumusic", &MainMenu::mainmenumusic);
    t.field("buttonsounds", &MainMenu::buttonsounds);
    t.field("musicVolumeSlider", &MainMenu::musicVolumeSlider);
    t.field("soundVolumeSlider", &MainMenu::soundVolumeSlider);
    t.field("youtubeButton", &MainMenu::youtubeButton);
    t.field("twitterButton", &MainMenu::twitterButton);
    t.field("FacebookButton", &MainMenu::FacebookButton);
    t.field("claimedTxt", &MainMenu::claimedTxt);
    t.field("anim", &MainMenu::anim);
    t.field("mainmenucam2nd", &MainMenu::mainmenucam2nd);
    t.field("Coins", &MainMenu::Coins);
    t.method("buttonsargs", &MainMenu::buttonsargs);
    t.method("LoadLevel", &MainMenu::LoadLevel);
    t.method("subsribe", &MainMenu::subsribe);
    t.method("Follow", &MainMenu::Follow);
    t.method("Like", &MainMenu::Like);
    t.method("ClaimYouTubeReward", &MainMenu::ClaimYouTubeReward);
    t.method("CloseDailyReward", &MainMenu::CloseDailyReward);
    t.method("IncreaseQuality", &MainMenu::IncreaseQuality);
    t.method("VolumeFunctionMusic", &MainMenu::VolumeFunctionMusic);
    t.method("VolumeFunctionSound", &MainMenu::VolumeFunctionSound);
    t.method("LevelInitilizer", &MainMenu::LevelInitilizer);
    t.method("Unlocker", &MainMenu::Unlocker);
    t.method("NoVideoAvailable", &MainMenu::NoVideoAvailable);
    t.method("GameLin", &MainMenu::GameLin);
    t.method("GameLinks", &MainMenu::GameLinks);
    t.method("CrossPlateAd", &MainMenu::CrossPlateAd);
    t.method("SetText", &MainMenu::SetText);
    t.method("quittt", &MainMenu::quittt);
    // Reached by the start-up timeline's delayed calls.
    t.method("ShowLocks", &MainMenu::ShowLocks);
    t.method("InitVolumes", &MainMenu::InitVolumes);
    t.method("CheckQuality", &MainMenu::CheckQuality);
    t.method("LateInit", &MainMenu::LateInit);
    t.method("ShowMainPanel", &MainMenu::ShowMainPanel);
    t.method("ShowDailyReward", &MainMenu::ShowDailyReward);
    t.method("HideDailyReward", &MainMenu::HideDailyReward);
    t.method("ApplyQuality", &MainMenu::ApplyQuality);
    t.method("HideNoVideoNotices", &MainMenu::HideNoVideoNotices);
    t.method("HideNotEnoughCoins", &MainMenu::HideNotEnoughCoins);
    t.method("EnableGarageArrows", &MainMenu::EnableGarageArrows);
    t.method("ShowClaimedNotice", &MainMenu::ShowClaimedNotice);
    t.method("AfterFocusReturns", &MainMenu::AfterFocusReturns);
}

}  // namespace game
