/*
 * Keeps the settings panel, PlayerPrefs and the running level in step: Start brings the widgets in
 * line with the stored values, and the handlers then write a change and refresh the matching
 * ticks. Sharing on Facebook or Twitter is judged by time away. FB or TW marks the pending
 * service, InitilizeTwitterTimer stamps the departure, OnApplicationFocus stamps the return, and
 * FinalTwitterTimer pays or refuses. That order matters, because the later steps do nothing while
 * neither sharing flag is set.
 */
#include "menus/settings/SettingManagment.h"

#include "common/GameObjectSwitch.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "level/GameManager.h"
#include "menus/Balance.h"
#include "menus/MainMenu.h"
#include "menus/settings/SliderSetting.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

using engine::PlayerPrefs;

namespace {

constexpr int kSocialReward = 1000;
// The order must match Service, since ShowSocialButtons casts a position in this array to a
// Service and the other methods index it by one.
constexpr const char* kClickedKeys[] = {"YouTubeClicked", "FacebookClicked", "TwitterClicked"};
enum Audio { kMusic = 0, kSound = 1 };

// Gives null for an index past the end, so a scene may fill the lists only partly; callers test
// the result before using it.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}

void ShowAt(const std::vector<engine::Ref<engine::GameObject>>& list, size_t index, bool shown) {
    if (index < list.size()) SetShown(list[index], shown);
}

// Null when there is no level instance, which the callers allow for.
GameManager* Level() { return GameManager::instance.get().get(); }

void PlayClick() {
    if (GameManager* level = Level(); level && level->clickSound) level->clickSound->Play();
}

}  // namespace

engine::Static<engine::Ref<SettingManagment>> SettingManagment::ins{nullptr};

// The strings are the names by which fields and methods are registered, so renaming a C++ member
// does not require changing its string.
ENGINE_REGISTER_COMPONENT(SettingManagment, engine::Behaviour) {
    t.field("socialMediaIcons", &SettingManagment::socialMediaIcons);
    t.field("socialMediaButtons", &SettingManagment::socialMediaButtons);
    t.field("socialMediaTexts", &SettingManagment::socialMediaTexts);
    t.field("coinsIcons", &SettingManagment::coinsIcons);
    t.field("controler", &SettingManagment::controler);
    t.field("qualityObjects", &SettingManagment::qualityObjects);
    t.field("audioObjectsTickS", &SettingManagment::audioObjectsTickS);
    t.field("audioSliders", &SettingManagment::audioSliders);
    t.field("rewardPanals", &SettingManagment::rewardPanals);
    t.field("mainTIme", &SettingManagment::mainTIme);
    t.method("EnableDisableSound", &SettingManagment::EnableDisableSound);
    t.method("EnableDisableMusic", &SettingManagment::EnableDisableMusic);
    t.method("VolumeFunctionMusic", &SettingManagment::VolumeFunctionMusic);
    t.method("VolumeFunctionSound", &SettingManagment::VolumeFunctionSound);
    t.method("OnControl", &SettingManagment::OnControl);
    t.method("IncreaseQuality", &SettingManagment::IncreaseQuality);
    t.method("YT", &SettingManagment::YT);
    t.method("FB", &SettingManagment::FB);
    t.method("TW", &SettingManagment::TW);
    t.method("InitilizeSettings", &SettingManagment::InitilizeSettings);
    t.method("DisableSettings", &SettingManagment::DisableSettings);
}

void SettingManagment::Start() {
    ins = this;
    ShowControlTicks();
    ApplyVolumes();
    ShowSocialButtons();
    ShowQualityTicks();
    isFBSharing = isTwitterSharing = false;
    qualityCount = PlayerPrefs::GetInt("qualityLevel");
}

void SettingManagment::OnDestroy() {
    // Cleared only while it still points here: if another panel has started since, ins belongs to
    // that one and must survive this destruction.
    if (ins.get().get() == this) ins = nullptr;
}

void SettingManagment::ShowControlTicks() {
    // Any nonzero value counts as tilt, so exactly one of the two ticks is shown.
    const bool tilt = PlayerPrefs::GetInt("control") != 0;
    ShowAt(controler, 0, !tilt);
    ShowAt(controler, 1, tilt);
}

// Restores the switches and both volumes. A missing slider leaves its volume and its stored key
// untouched.
void SettingManagment::ApplyVolumes() {
    engine::AudioListener::pause = !MainMenu::soundonoff;
    ShowAt(audioObjectsTickS, kSound, MainMenu::soundonoff);
    ShowAt(audioObjectsTickS, kMusic, MainMenu::musiconoff);
    if (engine::Slider* sound = At(audioSliders, kSound))
        engine::AudioListener::volume = AdoptOrSeed("setSoundVolume", *sound);
    if (engine::Slider* music = At(audioSliders, kMusic)) {
        const float volume = AdoptOrSeed("setMusicVolume", *music);
        // The music volume goes to the level's own source, while the sound volume above is set on
        // the listener.
        if (GameManager* level = Level(); level && level->gamePlayeAudio) level->gamePlayeAudio->volume = volume;
    }
}

void SettingManagment::ShowQualityTicks() {
    const int quality = PlayerPrefs::GetInt("qualityLevel");
    // An unknown quality leaves the ticks as they are instead of clearing them all. The test for
    // negatives comes first because the size is compared as an int.
    if (quality < 0 || quality >= static_cast<int>(qualityObjects.size())) return;
    for (size_t i = 0; i < qualityObjects.size(); ++i) ShowAt(qualityObjects, i, static_cast<int>(i) == quality);
}

void SettingManagment::ShowSocialButtons() {
    for (size_t i = 0; i < std::size(kClickedKeys); ++i) {
        if (PlayerPrefs::GetInt(kClickedKeys[i]) != 0)
            MarkClaimed(static_cast<Service>(i));
        else if (engine::Button* button = At(socialMediaButtons, i))
            button->interactable = true;
    }
}

// Changes only the look of the settings panel. Paying and storing the clicked key are up to the
// caller; ShowSocialButtons calls this for rewards paid earlier.
void SettingManagment::MarkClaimed(Service service) {
    if (engine::Button* button = At(socialMediaButtons, service)) button->interactable = false;
    ShowAt(coinsIcons, service, false);
    if (engine::Text* label = At(socialMediaTexts, service)) label->text = "CLAIMED";
}

void SettingManagment::EnableDisableSound() {
    MainMenu::soundonoff = !MainMenu::soundonoff;
    engine::AudioListener::pause = !MainMenu::soundonoff;
    // The click is played after the listener's pause has been lifted, and only when sound is
    // switched on.
    if (MainMenu::soundonoff) PlayClick();
    ShowAt(audioObjectsTickS, kSound, MainMenu::soundonoff);
}

void SettingManagment::EnableDisableMusic() {
    MainMenu::musiconoff = !MainMenu::musiconoff;
    GameManager* level = Level();
    // Without a level or a music source the switch and its tick still change; only the playback
    // calls are skipped.
    engine::AudioSource* music = level ? level->gamePlayeAudio.get() : nullptr;
    if (MainMenu::musiconoff) {
        if (music) music->UnPause();
        PlayClick();
    } else if (music) {
        music->Pause();
    }
    ShowAt(audioObjectsTickS, kMusic, MainMenu::musiconoff);
}

void SettingManagment::VolumeFunctionMusic() {
    engine::Slider* slider = At(audioSliders, kMusic);
    if (!slider) return;
    if (GameManager* level = Level(); level && level->gamePlayeAudio) level->gamePlayeAudio->volume = slider->value;
    // Stored under the same key that ApplyVolumes reads, so the slider returns to this position at
    // the next Start.
    PlayerPrefs::SetFloat("setMusicVolume", slider->value);
}

void SettingManagment::VolumeFunctionSound() {
    engine::Slider* slider = At(audioSliders, kSound);
    if (!slider) return;
    engine::AudioListener::volume = slider->value;
    PlayerPrefs::SetFloat("setSoundVolume", slider->value);
}

void SettingManagment::OnControl(const std::string& btnName) {
    // The button's name selects the scheme: "control" stores 0 for buttons, "control1" stores 1
    // for tilt, and other names change nothing.
    if (btnName != "control" && btnName != "control1") return;
    PlayerPrefs::SetInt("control", btnName == "control" ? 0 : 1);
    // The choice is stored before the bike is notified, and ShowControlTicks then reads it back
    // from PlayerPrefs.
    if (Motorcycle_Controller* bike = Motorcycle_Controller::instance.get().get()) bike->currentControl();
    ShowControlTicks();
}

// Stores the level and moves the tick at once, but leaves the engine's quality for the coroutine
// to change half a second later. Each call starts its own wait.
void SettingManagment::IncreaseQuality(int qualtyCount) {
    qualityCount = qualtyCount;
    PlayerPrefs::SetInt("qualityLevel", qualtyCount);
    ShowQualityTicks();
    StartCoroutine(ApplyQualityLater(qualtyCount));
}

engine::Routine SettingManagment::ApplyQualityLater(int level) {
    // Real time: the settings are opened from the pause, which stops the game clock.
    co_await engine::WaitForSecondsRealtime{0.5f};
    // Maps the panel's three choices to engine levels: choice 1 becomes level 3. A choice outside
    // 0 to 2 leaves the engine's quality alone.
    constexpr int kEngineLevels[] = {2, 3, 5};
    if (level >= 0 && level < static_cast<int>(std::size(kEngineLevels)))
        engine::QualitySettings::SetQualityLevel(kEngineLevels[level]);
}

// Pays without measuring time away, unlike FB and TW. The reward panel opens on each call, but the
// coins depend on the stored key. Clearing both flags drops a share that was still pending.
void SettingManagment::YT() {
    ShowRewardPanel(0);
    isFBSharing = isTwitterSharing = false;
    // The subscribe reward pays like the other two, once.
    if (PlayerPrefs::GetInt(kClickedKeys[kYouTube]) == 0) {
        // The coins and the key that blocks a second payment are written inside one batch; keep
        // them in the same scope.
        PlayerPrefs::Batch together;
        AddToBalance("Coins", kSocialReward);
        PlayerPrefs::SetInt(kClickedKeys[kYouTube], 1);
    }
    MarkClaimed(kYouTube);
}

// Only marks the pending service; no coins move until FinalTwitterTimer. At most one of the two
// flags is set, which is how that method knows whom to credit.
void SettingManagment::FB() {
    isFBSharing = true;
    isTwitterSharing = false;
}

void SettingManagment::TW() {
    isTwitterSharing = true;
    isFBSharing = false;
}

void SettingManagment::InitilizeTwitterTimer() {
    if (!isFBSharing && !isTwitterSharing) return;
    startTime = engine::DeviceClock::Now();
    // A return time left from an earlier absence would otherwise be measured against the new
    // start.
    endTime.reset();
}

// The absence ends when the player is back, not when the run gets round to judging it.
void SettingManagment::OnApplicationFocus(bool hasFocus) {
    // A later return overwrites an earlier one until the share is judged.
    if (hasFocus && (isFBSharing || isTwitterSharing)) endTime = engine::DeviceClock::Now();
}

void SettingManagment::FinalTwitterTimer() {
    if (!isFBSharing && !isTwitterSharing) return;
    // If no focus event supplied a return time, the moment of judging stands in for it.
    if (!endTime) endTime = engine::DeviceClock::Now();
    // With no recorded departure the absence counts as zero, which fails for a positive mainTIme.
    const std::int64_t away = startTime ? engine::TicksBetween(*endTime, *startTime) : 0;
    // With mainTIme at 5, an absence of 4.9 seconds is refused and one of exactly 5 seconds is
    // paid.
    if (away >= static_cast<std::int64_t>(mainTIme * engine::DateTime::kTicksPerSecond)) {
        const Service service = isTwitterSharing ? kTwitter : kFacebook;
        {
            PlayerPrefs::Batch together;
            AddToBalance("Coins", kSocialReward);
            PlayerPrefs::SetInt(kClickedKeys[service], 1);
        }
        ShowRewardPanel(0);
        MarkClaimed(service);
        (service == kTwitter ? isTwitterSharing : isFBSharing) = false;
        endTime.reset();
        return;
    }
    ShowRewardPanel(1);
    // The first child of the refusal panel holds one notice per service: child 1 for Facebook,
    // child 0 for Twitter. The checks let a panel without these children still open.
    if (rewardPanals.size() > 1 && rewardPanals[1] && rewardPanals[1]->transform()->childCount() > 0) {
        engine::Transform& notice = *rewardPanals[1]->transform()->GetChild(0);
        if (notice.childCount() > 1) {
            notice.GetChild(1)->gameObject()->SetActive(isFBSharing);
            notice.GetChild(0)->gameObject()->SetActive(!isFBSharing);
        }
    }
    // Cleared only after the notices have read isFBSharing. The share is then over, and another
    // try has to begin with FB or TW.
    isFBSharing = isTwitterSharing = false;
    endTime.reset();
}

void SettingManagment::ShowRewardPanel(int index) { ShowAt(rewardPanals, static_cast<size_t>(index), true); }

// Locks the pause panel's icons for rewards already claimed, then hides that panel so the settings
// can take its place. DisableSettings reverses the swap.
void SettingManagment::InitilizeSettings() {
    for (size_t i = 0; i < std::size(kClickedKeys); ++i)
        if (engine::Button* icon = At(socialMediaIcons, i))
            icon->interactable = PlayerPrefs::GetInt(kClickedKeys[i]) == 0;
    if (GameManager* level = Level()) SetShown(level->LevelPausePanel, false);
}

void SettingManagment::DisableSettings() {
    GameManager* level = Level();
    if (!level) return;
    SetShown(level->LevelPausePanel, true);
    SetShown(level->settings, false);
}

}  // namespace game
