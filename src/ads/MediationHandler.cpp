#include "ads/MediationHandler.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/SceneRegistry.h"

namespace game {

engine::Static<AdLoadingStatus> MediationHandler::iAdStatus{AdLoadingStatus::NotLoaded};
engine::Static<AdLoadingStatus> MediationHandler::smallBannerStatus{AdLoadingStatus::NotLoaded};
engine::Static<AdLoadingStatus> MediationHandler::smallAdaptiveBannerStatus{AdLoadingStatus::NotLoaded};
engine::Static<AdLoadingStatus> MediationHandler::smallSmartBannerStatus{AdLoadingStatus::NotLoaded};
engine::Static<AdLoadingStatus> MediationHandler::mediumBannerStatus{AdLoadingStatus::NotLoaded};
engine::Static<AdLoadingStatus> MediationHandler::vAdStatus{AdLoadingStatus::NotLoaded};
engine::Static<AdLoadingStatus> MediationHandler::rAdStatus{AdLoadingStatus::NotLoaded};
engine::Static<AdLoadingStatus> MediationHandler::riAdStatus{AdLoadingStatus::NotLoaded};
engine::Static<AdType> MediationHandler::adsStatus{AdType::NOAds};

ENGINE_REGISTER_COMPONENT(MediationHandler, engine::Behaviour) {
    t.method("LoadSmallBanner", &MediationHandler::LoadSmallBanner);
    t.method("LoadMediumBanner", &MediationHandler::LoadMediumBanner);
    t.method("LoadSmallAdaptiveBanner", &MediationHandler::LoadSmallAdaptiveBanner);
    t.method("LoadInterstitial", &MediationHandler::LoadInterstitial);
    t.method("LoadVideo", &MediationHandler::LoadVideo);
    t.method("LoadRewardedVideo", &MediationHandler::LoadRewardedVideo);
    t.method("LoadRewardedInterstitial", &MediationHandler::LoadRewardedInterstitial);
    t.method("ShowInterstitial", &MediationHandler::ShowInterstitial);
    t.method("ShowVideo", &MediationHandler::ShowVideo);
    t.method("HideSmallBannerEvent", &MediationHandler::HideSmallBannerEvent);
    t.method("HideSmallAdaptiveBannerEvent", &MediationHandler::HideSmallAdaptiveBannerEvent);
    t.method("HideSmallSmartBannerEvent", &MediationHandler::HideSmallSmartBannerEvent);
    t.method("HideMediumBannerEvent", &MediationHandler::HideMediumBannerEvent);
    t.method("hideSmallBanner", &MediationHandler::hideSmallBanner);
    t.method("HideSmallAdaptiveBanner", &MediationHandler::HideSmallAdaptiveBanner);
    t.method("hideMediumBanner", &MediationHandler::hideMediumBanner);
}

MediationHandler* MediationHandler::Find() {
    // A scene reached later brings a copy of the handler that removes itself at once; the live one
    // is the handler that has moved across scene loads, and before it has, the only one there is.
    const engine::Scene* persistent = &engine::Application::current().scenes().persistent();
    const auto handlers = engine::FindObjectsOfType<MediationHandler>();
    for (MediationHandler* handler : handlers)
        if (handler->gameObject()->scene() == persistent) return handler;
    return handlers.empty() ? nullptr : handlers.front();
}

}  // namespace game
