#pragma once

#include <array>
#include <memory>
#include <string>

#include "ads/AdmobAdsManager.h"

namespace game {

// One step of a tiered format: its debug line (empty: none) and its report.
struct TierStep {
    std::string line;
    AdmobGAEvents event;
};
using TierSteps = std::array<TierStep, 3>;

// H, M and L lines from a pattern with "{}" for the tier letter, and three
// consecutive report values starting at the high tier's.
TierSteps Steps(const char* pattern, AdmobGAEvents high);
// Lines that differ by more than the tier letter.
TierSteps Steps(const char* highLine, const char* mediumLine, const char* lowLine, AdmobGAEvents high);

// Writes the step's line (when it has one) and reports its event.
void Announce(const TierStep& step);
// The same with the network's error appended to the line.
void AnnounceFailure(const TierStep& step, const std::string& error);

template <class T>
const T& ByTier(const std::array<T, 3>& items, AdTier tier) {
    return items[static_cast<size_t>(tier)];
}

// What the interstitial and the video interstitial share, told apart by data.
struct InterstitialFormat {
    std::array<std::unique_ptr<engine::sdk::InterstitialAd> AdmobAdsManager::*, 3> ads;
    std::array<std::string AdmobId::*, 3> units;
    engine::Static<AdLoadingStatus>& status;
    TierWaterfall waterfall;
    const char* loadMethod;
    // The interstitial starts over at high after a close or a low-tier failure;
    // the video stays where it is and rebinds its fresh object at once.
    bool startsOverAtHigh;
    TierSteps request, showCall, willDisplay, loaded, noInventory, opened, closed;
};
const InterstitialFormat& InterstitialTiers();
const InterstitialFormat& VideoTiers();

struct RewardedSteps {
    TierSteps request, showCall, willDisplay, loaded, noInventory, opening, earned, closed;
};
const RewardedSteps& RewardedTexts();
const std::array<std::string AdmobId::*, 3>& RewardedUnits();
TierWaterfall& RewardedWaterfall();

struct BannerFormat {
    std::array<std::unique_ptr<engine::sdk::BannerView> AdmobAdsManager::*, 3> views;
    std::array<std::string AdmobId::*, 3> units;
    engine::Static<AdLoadingStatus>& status;
    AdLoadingStatus failedStatus;
    bool& (*loadedFlag)(AdmobAdsManager&);
    TierWaterfall waterfall;
    const char* loadMethod;
    engine::sdk::AdSize size;
    AdPosition anchor;
    bool bindsPaid;             // the adaptive and smart banners hear paid events
    bool hidesAllBeforeShow;    // the small banner
    bool hidesActiveTierOnly;   // the smart banner
    bool notesOnNetworkThread;  // the smart banner's high tier notes closed and paid events at once
    TierSteps request, loaded, noInventory, displayed, closed, showCall;
    std::array<std::string, 3> willDisplay;
    TierStep paid;
    std::string lowViewMissing, hide, errorPrefix;
};
const BannerFormat& SmallBannerTiers();
const BannerFormat& SmallAdaptiveBannerTiers();
const BannerFormat& SmallSmartBannerTiers();
const BannerFormat& MediumBannerTiers();

}  // namespace game
