#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"
#include "engine/platform/DateTime.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace game {

// The settings panel of a level run: sound and music switches and volumes, the control scheme, the
// graphics quality and three social buttons that pay 1000 coins once each. Social lists are indexed
// 0 YouTube, 1 Facebook, 2 Twitter.
class SettingManagment final : public engine::Behaviour {
    ENGINE_COMPONENT(SettingManagment)
public:
    static engine::Static<engine::Ref<SettingManagment>> ins;

    std::vector<engine::Ref<engine::Button>> socialMediaIcons;    // on the pause panel
    std::vector<engine::Ref<engine::Button>> socialMediaButtons;  // in the settings panel
    std::vector<engine::Ref<engine::Text>> socialMediaTexts;
    std::vector<engine::Ref<engine::GameObject>> coinsIcons;
    std::vector<engine::Ref<engine::GameObject>> controler;          // ticks: 0 buttons, 1 tilt
    std::vector<engine::Ref<engine::GameObject>> qualityObjects;     // ticks: quality 0, 1, 2
    std::vector<engine::Ref<engine::GameObject>> audioObjectsTickS;  // ticks: 0 music, 1 sound
    std::vector<engine::Ref<engine::Slider>> audioSliders;           // 0 music, 1 sound
    std::vector<engine::Ref<engine::GameObject>> rewardPanals;       // 0 reward granted, 1 no reward
    std::optional<engine::DateTime> startTime;
    std::optional<engine::DateTime> endTime;
    float mainTIme = 5.0f;  // seconds away that earn a social reward
    bool isFBSharing = false;
    bool isTwitterSharing = false;
    int qualityCount = 0;

    void EnableDisableSound();
    void EnableDisableMusic();
    void VolumeFunctionMusic();
    void VolumeFunctionSound();
    void OnControl(const std::string& btnName);
    void IncreaseQuality(int qualtyCount);
    void YT();
    void FB();
    void TW();
    void InitilizeTwitterTimer();
    void FinalTwitterTimer();
    void InitilizeSettings();
    void DisableSettings();

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    enum Service { kYouTube = 0, kFacebook = 1, kTwitter = 2 };
    void ShowControlTicks();
    void ShowQualityTicks();
    void ShowSocialButtons();
    void ApplyVolumes();
    void MarkClaimed(Service service);
    void ShowRewardPanel(int index);
    engine::Routine ApplyQualityLater(int level);
};

}  // namespace game
