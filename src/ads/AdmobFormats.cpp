#include "ads/AdmobFormats.h"

#include <fmt/format.h>

#include "ads/AdmobGA_Helper.h"
#include "engine/core/Log.h"

namespace game {

namespace {

constexpr std::array<const char*, 3> kTierLetters{"H", "M", "L"};

AdmobGAEvents offset(AdmobGAEvents high, int tier) { return static_cast<AdmobGAEvents>(static_cast<int>(high) + tier); }

}  // namespace

TierSteps Steps(const char* pattern, AdmobGAEvents high) {
    TierSteps steps;
    for (int t = 0; t < 3; ++t) steps[t] = {fmt::format(fmt::runtime(pattern), kTierLetters[t]), offset(high, t)};
    return steps;
}

TierSteps Steps(const char* highLine, const char* mediumLine, const char* lowLine, AdmobGAEvents high) {
    return {TierStep{highLine, high}, TierStep{mediumLine, offset(high, 1)}, TierStep{lowLine, offset(high, 2)}};
}

void Announce(const TierStep& step) {
    if (!step.line.empty()) engine::Debug::Log(step.line);
    AdmobGA_Helper::GA_Log(step.event);
}

void AnnounceFailure(const TierStep& step, const std::string& error) {
    engine::Debug::Log(step.line + error);
    AdmobGA_Helper::GA_Log(step.event);
}

using E = AdmobGAEvents;
using M = AdmobAdsManager;

const InterstitialFormat& InterstitialTiers() {
    static const InterstitialFormat format{
        .ads = {&M::interstitial, &M::interstitial2, &M::interstitial3},
        .units = {&AdmobId::ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM, &AdmobId::ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM,
                  &AdmobId::ADMOB_INTERTITIAL_AD_ID_LOW_ECPM},
        .status = MediationHandler::iAdStatus,
        .waterfall = {M::Interstitial_High, M::Interstitial_Medium, M::Interstitial_Low, M::mediumECPM, M::lowEcpm},
        .loadMethod = "LoadInterstitial",
        .startsOverAtHigh = true,
        .request = Steps("QZ >> Admob:iad:LoadRequest_{}_Ecpm", E::LoadInterstitialHighAd),
        .showCall = Steps("QZ >> Admob:iad:ShowCall_H_Ecpm", "QZ >> Admob:iad:ShowCall_M_Ecmp",
                          "QZ >> Admob:iad:ShowCall_L_Ecmp", E::ShowInterstitialAdHigh),
        .willDisplay = Steps("QZ >> Admob:iad:WillDisplay", "QZ >> Admob:iad:WillDisplay_M_Ecpm",
                             "QZ >> Admob:iad:WillDisplay", E::InterstitialAdWillDisplayHigh),
        .loaded = Steps("QZ >> Admob:iad:Loaded_{}_Ecpm", E::InterstitialAdLoadedHigh),
        .noInventory = Steps("QZ >> Admob:iad:NoInventory_{}_Ecpm :: ", E::InterstitialAdNoInventoryHigh),
        .opened = Steps("QZ >> Admob:iad:Displayed_{}_Ecpm", E::InterstitialAdDisplayedHigh),
        .closed = Steps("QZ >> Admob:iad:Closed_{}_Ecpm", E::InterstitialAdClosed_High_ECPM),
    };
    return format;
}

const InterstitialFormat& VideoTiers() {
    static const InterstitialFormat format{
        .ads = {&M::videoAd, &M::videoAd2, &M::videoAd3},
        .units = {&AdmobId::ADMOB_VIDEO_AD_ID_HIGH_ECPM, &AdmobId::ADMOB_VIDEO_AD_ID_MEDIUM_ECPM,
                  &AdmobId::ADMOB_VIDEO_AD_ID_LOW_ECPM},
        .status = MediationHandler::vAdStatus,
        .waterfall = {M::Video_High_Ecpm, M::Video_Medium_Ecpm, M::Video_Low_Ecpm, M::videomediumEcpm, M::videoLowEcpm},
        .loadMethod = "LoadVideo",
        .startsOverAtHigh = false,
        .request = Steps("QZ >> Admob:vad:LoadRequest_{}_ECPM", E::LoadVideoAd_High_ECPM),
        .showCall = Steps("QZ >> Admob:vad:ShowCall_{}_Ecpm", E::ShowVideoAd_H_ECPM),
        .willDisplay = Steps("QZ >> Admob:vad:WillDisplay", "QZ >> Admob:vad:WillDisplay_M_Ecpm",
                             "QZ >> Admob:vad:WillDisplay_L_Ecpm", E::VideoAdWillDisplay_H_ECPM),
        .loaded = Steps("QZ >> Admob:vad:Loaded", "QZ >> Admob:vad:Loaded", "QZ >> Admob:vad:Loaded",
                        E::VideoAdLoaded_H_ECPM),
        .noInventory = Steps("QZ >> Admob:vad:NoInventory :: ", "QZ >> Admob:vad:NoInventory :: ",
                             "QZ >> Admob:vad:NoInventory :: ", E::VideoAdNoInventory_H_ECPM),
        .opened = Steps("QZ >> Admob:vad:Displayed_H_ECPM", "QZ >> Admob:vad:Displayed", "QZ >> Admob:vad:Displayed",
                        E::VideoAdDisplayed_H_ECPM),
        .closed = Steps("QZ >> Admob:vad:Closed", "QZ >> Admob:vad:Closed", "QZ >> Admob:vad:Closed",
                        E::VideoAdClosed_High_ECPM),
    };
    return format;
}

const RewardedSteps& RewardedTexts() {
    static const RewardedSteps steps{
        .request = Steps("QZ >> Admob:rad:LoadRequest_{}_Ecpm", E::LoadRewardedAd_H_Ecpm),
        .showCall = Steps("QZ >> Admob:rad:ShowCall", "QZ >> Admob:rad:ShowCall_M_Ecpm",
                          "QZ >> Admob:rad:ShowCall_L_Ecpm", E::ShowRewardedAd_H_Ecpm),
        .willDisplay = Steps("QZ >> Admob:rad:WillDisplay", "QZ >> Admob:rad:WillDisplay_M_Ecpm",
                             "QZ >> Admob:rad:WillDisplay_L_Ecpm", E::RewardedAdWillDisplay_H_Ecpm),
        .loaded = Steps("QZ >> Admob:rad:Loaded_{}_Ecpm", E::RewardedAdLoaded_H_Ecpm),
        .noInventory = Steps("QZ >> Admob:rad:NoInventory_{}_Ecpm :: ", E::RewardedAdNoInventory_H_ECPM),
        .opening = Steps("QZ >> Admob:rad:Displayed_H_Ecpm", "QZ >> Admob:rad:Displayed_M_Ecpm",
                         "QZ >> Admob:rad:Displayed_L_ecpm", E::RewardedAdDisplayed_H_Ecpm),
        .earned = Steps("QZ >> give reward to user after watching rAd_{}_Ecpm", E::RewardedAdReward_H_ECPM),
        .closed = Steps("QZ >> Admob:rad:Closed_H_Ecpm", "QZ >> Admob:rad:Closed", "QZ >> Admob:rad:Closed_L_Ecpm",
                        E::RewardedAdClosed_H_ECPM),
    };
    return steps;
}

const std::array<std::string AdmobId::*, 3>& RewardedUnits() {
    static const std::array units{&AdmobId::ADMOB_REWARDED_AD_ID_High_ECPM, &AdmobId::ADMOB_REWARDED_AD_ID_Medium_ECPM,
                                  &AdmobId::ADMOB_REWARDED_AD_ID_Low_ECPM};
    return units;
}

TierWaterfall& RewardedWaterfall() {
    static TierWaterfall waterfall{M::RewardVideo_High_ECPM, M::RewardVideo_Medium_Ecpm, M::RewardVideo_Low_Ecpm,
                                   M::RewardVideoMediumECPM, M::RewardVideoLowECPM};
    return waterfall;
}

const BannerFormat& SmallBannerTiers() {
    static const BannerFormat format{
        .views = {&M::SmallBanner_High_ECPM, &M::SmallBanner_Medium_ECPM, &M::SmallBanner_Low_ECPM},
        .units = {&AdmobId::ADMOB_BANNER_AD_ID_HIGH__ECPM, &AdmobId::ADMOB_BANNER_AD_ID_MEDIUM__ECPM,
                  &AdmobId::ADMOB_BANNER_AD_ID_LOW__ECPM},
        .status = MediationHandler::smallBannerStatus,
        .failedStatus = AdLoadingStatus::NoInventory,
        .loadedFlag = [](M&) -> bool& { return M::isSmallBannerLoaded.get(); },
        .waterfall = {M::SmallBanner_High_Ecpm, M::SmallBanner_Medium_Ecpm, M::SmallBanner_LowEcpm,
                      M::SmallBannerMediumECPM, M::SmallBannerLowEcpm},
        .loadMethod = "LoadSmallBanner",
        .size = engine::sdk::AdSize::Banner(),
        .anchor = AdPosition::Top,
        .bindsPaid = false,
        .hidesAllBeforeShow = true,
        .hidesActiveTierOnly = false,
        .notesOnNetworkThread = false,
        .request = Steps("QZ >> Admob:smallBanner:LoadRequest_{}_Ecpm", E::LoadSmallBanner_H_Ecpm),
        .loaded = Steps("QZ >> Admob:smallBanner:Loaded_{}_Ecpm", E::SmallBannerLoaded_H_Ecpm),
        .noInventory = Steps("QZ >> Admob:smallBanner:NoInventory_{}_Ecpm :: ", E::SmallBannerNoInventory_H_Ecpm),
        .displayed = Steps("QZ >> Admob:smallBanner:Displayed_{}_Ecpm", E::SmallBannerDisplayed_H_Ecpm),
        .closed = Steps("QZ >> Admob:smallBanner:Closed_{}_Ecpm", E::SmallBannerClosed_H_Ecpm),
        .showCall = Steps("QZ >> Admob:smallBanner:ShowCall_{}_Ecpm", E::ShowSmallBanner_H_Ecpm),
        .willDisplay = {"QZ >> Admob:smallBanner:WillDisplay", "QZ >> Admob:smallBanner:WillDisplay_M_Ecpm",
                        "QZ >> Admob:smallBanner:WillDisplay_L_Ecpm"},
        .paid = TierStep{"", E::SmallBannerClicked},
        .lowViewMissing = "",
        .hide = "QZ >> Admob:smallBanner:Hide",
        .errorPrefix = "Small Banner Error: ",
    };
    return format;
}

const BannerFormat& SmallAdaptiveBannerTiers() {
    static const BannerFormat format{
        .views = {&M::SmallAdaptiveBannerhighEcpm, &M::SmallAdaptiveBannerMediumEcpm, &M::SmallAdaptiveBannerLowEcpm},
        .units = {&AdmobId::ADMOB_BANNER_AD_ID_HIGH__ECPM, &AdmobId::ADMOB_BANNER_AD_ID_MEDIUM__ECPM,
                  &AdmobId::ADMOB_BANNER_AD_ID_LOW__ECPM},
        .status = MediationHandler::smallAdaptiveBannerStatus,
        .failedStatus = AdLoadingStatus::NoInventory,
        .loadedFlag = [](M& m) -> bool& { return m.isSmallAdaptiveBannerLoaded; },
        .waterfall = {M::smallAdaptiveBanner_High_Ecpm, M::SmallAdaptiveBanner_Medium_Ecpm,
                      M::SmallAdaptiveBanner_Low_Ecpm, M::SmallAdaptivebannerMediumEcpm, M::SmallAdaptivebannerLowEcpm},
        .loadMethod = "LoadSmallAdaptiveBanner",
        .size = engine::sdk::AdSize::AnchoredAdaptive(),
        .anchor = AdPosition::Top,
        .bindsPaid = true,
        .hidesAllBeforeShow = false,
        .hidesActiveTierOnly = false,
        .notesOnNetworkThread = false,
        .request = Steps("QZ >> Admob:smallAdaptiveBanner:LoadRequest_{}_Ecpm", E::LoadSmallAdaptiveBanner_H_Ecpm),
        .loaded = Steps("QZ >> Admob:smallAdaptiveBanner:Loaded_{}_Ecpm", E::SmallAdaptiveBannerLoaded_H_Ecpm),
        .noInventory =
            Steps("QZ >> Admob:smallAdaptiveBanner:NoInventory_{}_Ecpm :: ", E::SmallAdaptiveBannerNoInventory_H_Ecpm),
        .displayed = Steps("QZ >> Admob:smallAdaptiveBanner:Displayed_H_Ecpm", "",
                           "QZ >> Admob:smallAdaptiveBanner:Displayed_L_Ecpm", E::SmallAdaptiveBannerDisplayed_H_Ecpm),
        .closed = Steps("QZ >> Admob:smallAdaptiveBanner:Closed", "QZ >> Admob:smallAdaptiveBanner:Closed",
                        "QZ >> Admob:smallAdaptiveBanner:Closed", E::SmallAdaptiveBannerClosed_H_Ecpm),
        .showCall = Steps("QZ >> Admob:smallAdaptiveBanner:ShowCall_{}_Ecpm", E::ShowSmallAdaptiveBanner_H_Ecpm),
        .willDisplay = {"QZ >> Admob:smallAdaptiveBanner:WillDisplay_H_Ecpm",
                        "QZ >> Admob:smallAdaptiveBanner:WillDisplay_M_Ecpm",
                        "QZ >> Admob:smallAdaptiveBanner:WillDisplay_L_Ecpm"},
        .paid = TierStep{"QZ >> Admob:smallAdaptiveBanner:Clicked", E::SmallAdaptiveBannerClicked},
        .lowViewMissing = "QZ >> Admob:smallAdaptiveBanner:AdNotLoaded_L_Ecpm",
        .hide = "QZ >> Admob:smallAdaptiveBanner:Hide",
        .errorPrefix = "Small Adaptive Banner Error: ",
    };
    return format;
}

const BannerFormat& SmallSmartBannerTiers() {
    static const BannerFormat format{
        .views = {&M::SmallSmartBannerHighEcpm, &M::SmallSmartBannermediumEcpm, &M::SmallSmartBannerLowEcpm},
        .units = {&AdmobId::ADMOB_BANNER_AD_ID_HIGH__ECPM, &AdmobId::ADMOB_BANNER_AD_ID_MEDIUM__ECPM,
                  &AdmobId::ADMOB_BANNER_AD_ID_LOW__ECPM},
        .status = MediationHandler::smallSmartBannerStatus,
        .failedStatus = AdLoadingStatus::NoInventory,
        .loadedFlag = [](M& m) -> bool& { return m.isSmallSmartBannerLoaded; },
        .waterfall = {M::SmallSmartBanner_High_Ecpm, M::SmallSmartBanner_Medium_Ecpm, M::SmallSmartBanner_Low_Ecpm,
                      M::SmallsmartBannermediumEcpm, M::SmallsmartBannerLowEcpm},
        .loadMethod = "LoadSmallSmartBanner",
        .size = engine::sdk::AdSize::SmartBanner(),
        .anchor = AdPosition::Top,
        .bindsPaid = true,
        .hidesAllBeforeShow = false,
        .hidesActiveTierOnly = true,
        .notesOnNetworkThread = true,
        .request = Steps("QZ >> Admob:smallSmartBanner:LoadRequest", "QZ >> Admob:smallSmartBanner:LoadRequest_M_Ecpm",
                         "QZ >> Admob:smallSmartBanner:LoadRequest_L_Ecpm", E::LoadSmallSmartBanner_H_Ecpm),
        .loaded = Steps("QZ >> Admob:smallSmartBanner:Loaded", "QZ >> Admob:smallSmartBanner:Loaded_M_Ecpm)",
                        "QZ >> Admob:smallSmartBanner:Loaded_L_Ecpm)", E::SmallSmartBannerLoaded_H_Ecpm),
        .noInventory =
            Steps("QZ >> Admob:smallSmartBanner:NoInventory_{}_Ecpm :: ", E::SmallSmartBannerNoInventory_H_Ecpm),
        .displayed = Steps("QZ >> Admob:smallSmartBanner:Displayed", "QZ >> Admob:smallSmartBanner:Displayed_M_Ecpm",
                           "QZ >> Admob:smallSmartBanner:Displayed_L_Ecpm", E::SmallSmartBannerDisplayed_H_Ecpm),
        .closed = Steps("QZ >> Admob:smallSmartBanner:Closed", "QZ >> Admob:smallSmartBanner:Closed",
                        "QZ >> Admob:smallSmartBanner:Closed", E::SmallSmartBannerClosed_H_Ecpm),
        .showCall = Steps("QZ >> Admob:smallSmartBanner:ShowCall_{}_Ecpm", E::ShowSmallSmartBanner_H_Ecpm),
        .willDisplay = {"QZ >> Admob:smallSmartBanner:WillDisplay_H_Ecpm",
                        "QZ >> Admob:smallSmartBanner:WillDisplay_M_Ecpm",
                        "QZ >> Admob:smallSmartBanner:WillDisplay_L_Ecpm"},
        .paid = TierStep{"QZ >> Admob:smallSmartBanner:Clicked", E::SmallSmartBannerClicked},
        .lowViewMissing = "QZ >> Admob:smallSmartBanner:AdNotLoaded",
        .hide = "QZ >> Admob:smallSmartBanner:Hide",
        .errorPrefix = "Small Smart Banner Error: ",
    };
    return format;
}

const BannerFormat& MediumBannerTiers() {
    static const BannerFormat format{
        .views = {&M::MediumBannerHighEcpm, &M::MediumBannerMediumEcpm, &M::MediumBannerLowEcpm},
        .units = {&AdmobId::ADMOB_MEDIUMBANNER_AD_ID_HIGH__ECPM, &AdmobId::ADMOB_MEDIUMBANNER_AD_ID_MEDIUM__ECPM,
                  &AdmobId::ADMOB_MEDIUMBANNER_AD_ID_LOW__ECPM},
        .status = MediationHandler::mediumBannerStatus,
        .failedStatus = AdLoadingStatus::NotLoaded,
        .loadedFlag = [](M&) -> bool& { return M::isMediumBannerLoaded.get(); },
        .waterfall = {M::MediumBanner_High_Ecpm, M::MediumBanner_Medium_Ecpm, M::MediumBanner_Low_Ecpm,
                      M::MediumbannerMediumEcpm, M::MediumbannerLowEcpm},
        .loadMethod = "LoadMediumBanner",
        .size = engine::sdk::AdSize::MediumRectangle(),
        .anchor = AdPosition::BottomLeft,
        .bindsPaid = false,
        .hidesAllBeforeShow = false,
        .hidesActiveTierOnly = false,
        .notesOnNetworkThread = false,
        .request = Steps("QZ >> Admob:mediumBanner:LoadRequest_{}_Ecpm", E::LoadMediumBanner_H_Ecpm),
        .loaded = Steps("QZ >> Admob:mediumBanner:Loaded_{}_Ecpm", E::MediumBannerLoaded_H_Ecpm),
        .noInventory = Steps("QZ >> Admob:mediumBanner:NoInventory_{}_Ecpm :: ", E::MediumBannerNoInventory_H_Ecpm),
        .displayed = Steps("QZ >> Admob:mediumBanner:Displayed_{}_Ecpm", E::MediumBannerDisplayed_H_Ecpm),
        .closed = Steps("QZ >> Admob:mediumBanner:Closed", "QZ >> Admob:mediumBanner:Closed",
                        "QZ >> Admob:mediumBanner:Closed", E::MediumBannerClosed_H_Ecpm),
        .showCall = Steps("QZ >> Admob:mediumBanner:ShowCall_{}_Ecpm", E::ShowMediumBanner_H_Ecpm),
        .willDisplay = {"QZ >> Admob:mediumBanner:WillDisplay_H_Ecpm", "QZ >> Admob:mediumBanner:WillDisplay_M_Ecpm",
                        "QZ >> Admob:mediumBanner:WillDisplay_L_Ecpm"},
        .paid = TierStep{"", E::MediumBannerClicked},
        .lowViewMissing = "QZ >> Admob:mediumBanner:AdNotLoaded",
        .hide = "QZ >> Admob:mediumBanner:Hide",
        .errorPrefix = "Medium Banner Error: ",
    };
    return format;
}

}  // namespace game
