#include "ads/ShowAds.h"

#include "engine/core/Log.h"
#include "engine/core/ReflectionBuilder.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShowAds, engine::Behaviour) {
    t.field("banner", &ShowAds::banner);
    t.field("big_banner", &ShowAds::big_banner);
    t.field("banner_pos", &ShowAds::banner_pos);
    t.field("interstitial", &ShowAds::interstitial);
    t.method("hide_banner", &ShowAds::hide_banner);
    t.method("hide_small_banner", &ShowAds::hide_small_banner);
    t.method("hide_big_banner", &ShowAds::hide_big_banner);
    t.method("show_Shota", &ShowAds::show_Shota);
    t.method("hide_Bra", &ShowAds::hide_Bra);
    t.method("show_rewarded_video", &ShowAds::show_rewarded_video);
}

void ShowAds::Awake() { mediationHandler = MediationHandler::Find(); }

void ShowAds::OnEnable() {
    if (banner) {
        hide_banner();
        engine::Debug::Log("show banner");
        if (mediationHandler) {
            if (big_banner)
                mediationHandler->ShowMediumBanner(banner_pos);
            else
                mediationHandler->ShowSmallBanner(banner_pos);
        }
    }
    if (interstitial) {
        engine::Debug::Log("show interstitial");
        if (mediationHandler) mediationHandler->ShowInterstitial();
    }
}

void ShowAds::OnDisable() { hide_banner(); }
void ShowAds::OnDestroy() { hide_banner(); }

// Without a live handler every action does nothing.
void ShowAds::hide_banner() {
    if (!mediationHandler) return;
    mediationHandler->hideSmallBanner();
    mediationHandler->hideMediumBanner();
}

void ShowAds::hide_small_banner() {
    if (mediationHandler) mediationHandler->hideSmallBanner();
}

void ShowAds::hide_big_banner() {
    if (mediationHandler) mediationHandler->hideMediumBanner();
}

void ShowAds::show_Shota() {
    if (mediationHandler) mediationHandler->ShowSmallBanner(AdPosition::Top);
}

void ShowAds::hide_Bra() {
    if (mediationHandler) mediationHandler->hideMediumBanner();
}

void ShowAds::show_rewarded_video() {
    if (mediationHandler) mediationHandler->ShowRewardedVideo(&ShowAds::give_reward);
}

void ShowAds::give_reward() {}

}  // namespace game
