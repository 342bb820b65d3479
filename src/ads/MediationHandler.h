#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"
#include "engine/sdk/AdTypes.h"

namespace game {

enum class AdLoadingStatus : std::int32_t { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };
enum class AdType : std::int32_t { NOAds = 0, Ads = 1 };
using AdPosition = engine::sdk::AdPosition;

// The game's one seam to an ad network: load, show and hide each ad format.
// Every call returns at once; outcomes show up later, on the main thread, in
// the shared status fields below (written only by the concrete handler).
class MediationHandler : public engine::Behaviour {
    ENGINE_COMPONENT(MediationHandler)
public:
    using RewardUserDelegate = std::function<void()>;

    static engine::Static<AdLoadingStatus> iAdStatus;
    static engine::Static<AdLoadingStatus> smallBannerStatus;
    static engine::Static<AdLoadingStatus> smallAdaptiveBannerStatus;
    static engine::Static<AdLoadingStatus> smallSmartBannerStatus;
    static engine::Static<AdLoadingStatus> mediumBannerStatus;
    static engine::Static<AdLoadingStatus> vAdStatus;
    static engine::Static<AdLoadingStatus> rAdStatus;
    static engine::Static<AdLoadingStatus> riAdStatus;
    static engine::Static<AdType> adsStatus;

    // The single live handler among the loaded scenes (the one that outlives scene loads, when a
    // newly loaded scene brings a second), or null.
    static MediationHandler* Find();

    virtual bool IsRewardedAdReady() = 0;
    virtual bool IsRewardedInterstitialAdReady() = 0;
    virtual bool IsMediumBannerReady() = 0;
    virtual bool IsSmallBannerReady() = 0;
    virtual bool IsSmallAdaptiveBannerReady() = 0;
    virtual bool IsSmallSmartBannerReady() = 0;
    virtual bool IsVideoAdReady() = 0;
    virtual bool IsInterstitialAdReady() = 0;
    virtual void LoadSmallBanner() = 0;
    virtual void LoadMediumBanner() = 0;
    virtual void LoadSmallAdaptiveBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadVideo() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void LoadRewardedInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowVideo() = 0;
    virtual void ShowSmallBanner(AdPosition pos) = 0;
    virtual void ShowSmallAdaptiveBanner(AdPosition pos) = 0;
    virtual void ShowSmallSmartBanner(AdPosition pos) = 0;
    virtual void ShowMediumBanner(AdPosition pos) = 0;
    virtual void HideSmallBannerEvent() = 0;
    virtual void HideSmallAdaptiveBannerEvent() = 0;
    virtual void HideSmallSmartBannerEvent() = 0;
    virtual void HideMediumBannerEvent() = 0;
    virtual void ShowRewardedVideo(RewardUserDelegate reward) = 0;
    virtual void ShowRewardedInterstitialAd(RewardUserDelegate reward) = 0;

    void ShowSbanner(AdPosition pos) { ShowSmallBanner(pos); }
    void ShowMbanner(AdPosition pos) { ShowMediumBanner(pos); }
    void hideSmallBanner() { HideSmallBannerEvent(); }
    void HideSmallAdaptiveBanner() { HideSmallAdaptiveBannerEvent(); }
    void hideMediumBanner() { HideMediumBannerEvent(); }
};

}  // namespace game
