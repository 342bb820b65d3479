#pragma once

#include "ads/MediationHandler.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Object.h"

namespace game {

// On a UI panel: shows a banner and/or an interstitial when the panel opens,
// and hides the banners when it closes or goes away.
class ShowAds : public engine::Behaviour {
    ENGINE_COMPONENT(ShowAds)
public:
    bool banner = false;
    bool big_banner = false;  // the medium rectangle, else the small banner
    AdPosition banner_pos = AdPosition::Top;
    bool interstitial = false;

    engine::Ref<MediationHandler> mediationHandler;

    void hide_banner();
    void hide_small_banner();
    void hide_big_banner();
    void show_Shota();
    void hide_Bra();
    void show_rewarded_video();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void give_reward();
};

}  // namespace game
