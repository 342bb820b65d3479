#pragma once

#include <array>
#include <memory>
#include <string>

#include "ads/AdmobGAEvents.h"
#include "ads/AdmobId.h"
#include "ads/MediationHandler.h"
#include "ads/TierWaterfall.h"
#include "engine/core/ComponentMacros.h"
#include "engine/sdk/AdTypes.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/FullScreenAd.h"

namespace game {

struct InterstitialFormat;
struct BannerFormat;

using MediumECPM = LoadOperationList;
using LowECPM = LoadOperationList;
using VideoMediumECPM = LoadOperationList;
using VideoLowECPM = LoadOperationList;
using RewardVideoMediumEcpm = LoadOperationList;
using RewardVideoLowEcpm = LoadOperationList;

// The ad handler over the ad network: each format asks its high, medium and
// low eCPM units in turn, every network callback is carried to the main thread
// before it touches game state, and every step goes to the debug log and to
// analytics. One instance lives for the whole run; a second one removes itself.
class AdmobAdsManager : public MediationHandler {
    ENGINE_COMPONENT(AdmobAdsManager)
public:
    AdmobAdsManager();
    ~AdmobAdsManager() override;

    // Settings ("ads" in the settings file).
    bool enableTestAds = false;
    AdmobId AndroidAdmob_ID, TestAdmob_ID;
    AdmobId ADMOB_ID;  // the set in use, chosen on wake

    bool isAdmobInitialized = false;
    bool isAdmobBannerInitialized = false;

    std::unique_ptr<engine::sdk::InterstitialAd> interstitial, interstitial2, interstitial3;
    std::unique_ptr<engine::sdk::InterstitialAd> videoAd, videoAd2, videoAd3;
    std::unique_ptr<engine::sdk::RewardedAd> rewardBasedVideoHighEcpm, rewardBasedVideoMediumEcpm,
        rewardBasedVideoLowEcpm;
    std::shared_ptr<engine::sdk::RewardedInterstitialAd> rewardedInterstitialAd;
    bool rewardedInterstitialLoaded = false;

    std::unique_ptr<engine::sdk::BannerView> SmallBanner_High_ECPM, SmallBanner_Medium_ECPM, SmallBanner_Low_ECPM;
    std::unique_ptr<engine::sdk::BannerView> SmallAdaptiveBannerhighEcpm, SmallAdaptiveBannerMediumEcpm,
        SmallAdaptiveBannerLowEcpm;
    std::unique_ptr<engine::sdk::BannerView> SmallSmartBannerHighEcpm, SmallSmartBannermediumEcpm,
        SmallSmartBannerLowEcpm;
    std::unique_ptr<engine::sdk::BannerView> MediumBannerHighEcpm, MediumBannerMediumEcpm, MediumBannerLowEcpm;
    bool isSmallAdaptiveBannerLoaded = false;
    bool isSmallSmartBannerLoaded = false;

    // Tier flags and next-tier lists, per format.
    static engine::Static<bool> Interstitial_High, Interstitial_Medium, Interstitial_Low;
    static engine::Static<bool> Video_High_Ecpm, Video_Medium_Ecpm, Video_Low_Ecpm;
    static engine::Static<bool> RewardVideo_High_ECPM, RewardVideo_Medium_Ecpm, RewardVideo_Low_Ecpm;
    static engine::Static<MediumECPM> mediumECPM;
    static engine::Static<LowECPM> lowEcpm;
    static engine::Static<VideoMediumECPM> videomediumEcpm;
    static engine::Static<VideoLowECPM> videoLowEcpm;
    static engine::Static<RewardVideoMediumEcpm> RewardVideoMediumECPM;
    static engine::Static<RewardVideoLowEcpm> RewardVideoLowECPM;

    static engine::Static<bool> SmallBanner_High_Ecpm, SmallBanner_Medium_Ecpm, SmallBanner_LowEcpm;
    static engine::Static<bool> smallAdaptiveBanner_High_Ecpm, SmallAdaptiveBanner_Medium_Ecpm,
        SmallAdaptiveBanner_Low_Ecpm;
    static engine::Static<bool> SmallSmartBanner_High_Ecpm, SmallSmartBanner_Medium_Ecpm, SmallSmartBanner_Low_Ecpm;
    static engine::Static<bool> MediumBanner_High_Ecpm, MediumBanner_Medium_Ecpm, MediumBanner_Low_Ecpm;
    static engine::Static<LoadOperationList> SmallBannerMediumECPM, SmallBannerLowEcpm;
    static engine::Static<LoadOperationList> SmallAdaptivebannerMediumEcpm, SmallAdaptivebannerLowEcpm;
    static engine::Static<LoadOperationList> SmallsmartBannermediumEcpm, SmallsmartBannerLowEcpm;
    static engine::Static<LoadOperationList> MediumbannerMediumEcpm, MediumbannerLowEcpm;
    static engine::Static<bool> isSmallBannerLoaded, isMediumBannerLoaded;

    static engine::Static<RewardUserDelegate> NotifyReward;

    bool IsRewardedAdReady() override;
    bool IsRewardedInterstitialAdReady() override;
    bool IsMediumBannerReady() override;
    bool IsSmallBannerReady() override;
    bool IsSmallAdaptiveBannerReady() override;
    bool IsSmallSmartBannerReady() override;
    bool IsVideoAdReady() override;
    bool IsInterstitialAdReady() override;
    void LoadSmallBanner() override;
    void LoadMediumBanner() override;
    void LoadSmallAdaptiveBanner() override;
    void LoadSmallSmartBanner();
    void LoadInterstitial() override;
    void LoadVideo() override;
    void LoadRewardedVideo() override;
    void LoadRewardedInterstitial() override;
    void ShowInterstitial() override;
    void ShowVideo() override;
    void ShowSmallBanner(AdPosition pos) override;
    void ShowSmallAdaptiveBanner(AdPosition pos) override;
    void ShowSmallSmartBanner(AdPosition pos) override;
    void ShowMediumBanner(AdPosition pos) override;
    void HideSmallBannerEvent() override;
    void HideSmallAdaptiveBannerEvent() override;
    void HideSmallSmartBannerEvent() override;
    void HideMediumBannerEvent() override;
    void ShowRewardedVideo(RewardUserDelegate reward) override;
    void ShowRewardedInterstitialAd(RewardUserDelegate reward) override;

    void ShowRewardedVideoBtnEvent();
    // Where a rewarded-interstitial load answers, on the network's thread.
    void adLoadCallback(std::shared_ptr<engine::sdk::RewardedInterstitialAd> ad,
                        const std::optional<engine::sdk::AdError>& error);

protected:
    void Awake() override;
    void Start() override;

private:
    static engine::Static<engine::Ref<AdmobAdsManager>> instance_;

    // Start-up.
    void OnInitializationComplete(const engine::sdk::InitializationStatus& status);
    void CreateFullScreenAds();
    static bool Online();

    // Interstitial and video interstitial.
    void LoadTiered(const InterstitialFormat& format);
    bool IsTierLoaded(const InterstitialFormat& format);
    void ShowLoadedTier(const InterstitialFormat& format);
    void BindInterstitialHandlers(const InterstitialFormat& format, AdTier tier);
    void OnInterstitialLoaded(const InterstitialFormat& format, AdTier tier);
    void OnInterstitialFailed(const InterstitialFormat& format, AdTier tier, const std::string& error);
    void OnInterstitialOpened(const InterstitialFormat& format, AdTier tier);
    void OnInterstitialClosed(const InterstitialFormat& format, AdTier tier);

    // Rewarded video.
    std::unique_ptr<engine::sdk::RewardedAd>& RewardedAdOf(AdTier tier);
    void BindRewardedHandlers(AdTier tier);
    void OnRewardedLoaded(AdTier tier);
    void OnRewardedFailed(AdTier tier, const std::string& error);
    void OnRewardedOpening(AdTier tier);
    void OnRewardedFailedToShow(AdTier tier);
    void OnRewardedEarned(AdTier tier);
    void OnRewardedClosed(AdTier tier);
    void ApplyDoubleRewardShown();

    // Rewarded interstitial.
    void OnRewardedInterstitialLoaded(std::shared_ptr<engine::sdk::RewardedInterstitialAd> ad);
    void OnRewardedInterstitialFailedToPresent();
    void OnRewardedInterstitialPresented();
    void OnRewardedInterstitialDismissed();
    void GiveRewardedInterstitialReward();
    static void EventGiveReward();
    bool rewardedInterstitialWatched_ = false;

    // Banners.
    void LoadBanner(const BannerFormat& format);
    void ShowBanner(const BannerFormat& format, AdPosition pos);
    void HideBanner(const BannerFormat& format);
    void BindBannerHandlers(const BannerFormat& format, AdTier tier);
    void OnBannerLoaded(const BannerFormat& format, AdTier tier);
    void OnBannerFailed(const BannerFormat& format, AdTier tier, const std::string& error);
    void OnBannerOpening(const BannerFormat& format, AdTier tier);
    void OnBannerClosed(const BannerFormat& format, AdTier tier);
    void OnBannerPaid(const BannerFormat& format, AdTier tier);

    LoadOperation LoadOperationOf(const char* method);

    engine::Ref<AdmobAdsManager> self_;
};

}  // namespace game
