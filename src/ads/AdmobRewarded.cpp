// Rewarded video: the tier waterfall without a way back to high, and the reward callback.
#include "ads/AdmobAdsManager.h"
#include "ads/AdmobFormats.h"
#include "ads/AdmobGA_Helper.h"
#include "ads/MainThreadHandOff.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

namespace game {

using Manager = AdmobAdsManager;

namespace {
constexpr const char* kLoadRewarded = "LoadRewardedVideo";
}  // namespace

std::unique_ptr<engine::sdk::RewardedAd>& AdmobAdsManager::RewardedAdOf(AdTier tier) {
    switch (tier) {
        case AdTier::High: return rewardBasedVideoHighEcpm;
        case AdTier::Medium: return rewardBasedVideoMediumEcpm;
        default: return rewardBasedVideoLowEcpm;
    }
}

bool AdmobAdsManager::IsRewardedAdReady() {
    const auto& ad = RewardedAdOf(RewardedWaterfall().active());
    return ad && ad->IsLoaded();
}

void AdmobAdsManager::LoadRewardedVideo() {
    // Rewarded videos load on every device, whatever its memory.
    if (!isAdmobInitialized || IsRewardedAdReady() || rAdStatus == AdLoadingStatus::Loading || !Online()) return;
    const TierWaterfall& waterfall = RewardedWaterfall();
    const AdTier tier = waterfall.active();
    const LoadOperation load = LoadOperationOf(kLoadRewarded);
    if (tier == AdTier::High) {
        waterfall.AddPending(AdTier::High, load);
        waterfall.RemovePending(AdTier::Medium, load);
    } else if (tier == AdTier::Medium) {
        waterfall.AddPending(AdTier::Medium, load);
        waterfall.RemovePending(AdTier::High, load);
    }
    Announce(ByTier(RewardedTexts().request, tier));
    auto& ad = RewardedAdOf(tier);
    if (!ad) return;
    BindRewardedHandlers(tier);
    ad->LoadAd({});
    rAdStatus = AdLoadingStatus::Loading;
}

void AdmobAdsManager::BindRewardedHandlers(AdTier tier) {
    if (tier == AdTier::Medium) engine::Debug::Log("QZ >>BindRewarded2");
    auto on = [this, tier](void (Manager::*handler)(AdTier)) {
        return HandOff<Manager>(self_, [handler, tier](Manager& m) { (m.*handler)(tier); });
    };
    RewardedAdOf(tier)->SetEvents({
        .loaded = on(&Manager::OnRewardedLoaded),
        .failedToLoad = HandOffError<Manager>(
            self_, [tier](Manager& m, const std::string& error) { m.OnRewardedFailed(tier, error); }),
        .opening = on(&Manager::OnRewardedOpening),
        .closed = on(&Manager::OnRewardedClosed),
        .failedToShow = [handOff = on(&Manager::OnRewardedFailedToShow)](const engine::sdk::AdError&) { handOff(); },
        .earnedReward = [handOff = on(&Manager::OnRewardedEarned)](const engine::sdk::Reward&) { handOff(); },
    });
}

void AdmobAdsManager::OnRewardedLoaded(AdTier tier) {
    if (!RewardedWaterfall().isActive(tier)) return;
    rAdStatus = AdLoadingStatus::Loaded;
    Announce(ByTier(RewardedTexts().loaded, tier));
    RewardedWaterfall().RemovePending(tier, LoadOperationOf(kLoadRewarded));
}

void AdmobAdsManager::OnRewardedFailed(AdTier tier, const std::string& error) {
    if (!RewardedWaterfall().isActive(tier)) return;
    rAdStatus = AdLoadingStatus::NoInventory;
    AnnounceFailure(ByTier(RewardedTexts().noInventory, tier), error);
    RewardedWaterfall().StepDown(tier);  // after a low-tier failure later requests stay at low
}

void AdmobAdsManager::OnRewardedOpening(AdTier tier) {
    if (!RewardedWaterfall().isActive(tier)) return;
    RewardedWaterfall().RemovePending(tier, LoadOperationOf(kLoadRewarded));
    rAdStatus = AdLoadingStatus::NotLoaded;
    Announce(ByTier(RewardedTexts().opening, tier));
}

void AdmobAdsManager::OnRewardedFailedToShow(AdTier tier) {
    if (!RewardedWaterfall().isActive(tier)) return;
    rAdStatus = AdLoadingStatus::NotLoaded;
    engine::Debug::Log("QZ >> Admob:rad:FailedToShow");
}

void AdmobAdsManager::OnRewardedEarned(AdTier tier) {
    if (!RewardedWaterfall().isActive(tier)) return;
    if (tier == AdTier::Medium) RewardedWaterfall().RemovePending(AdTier::Medium, LoadOperationOf(kLoadRewarded));
    const TierStep& earned = ByTier(RewardedTexts().earned, tier);
    engine::Debug::Log(earned.line);
    if (NotifyReward.get()) NotifyReward.get()();
    AdmobGA_Helper::GA_Log(earned.event);
}

void AdmobAdsManager::OnRewardedClosed(AdTier tier) {
    if (!RewardedWaterfall().isActive(tier)) return;
    rAdStatus = AdLoadingStatus::NotLoaded;
    Announce(ByTier(RewardedTexts().closed, tier));
    RewardedAdOf(tier) = std::make_unique<engine::sdk::RewardedAd>(ADMOB_ID.*ByTier(RewardedUnits(), tier));
    LoadRewardedVideo();  // the same tier again: the flags did not move
}

void AdmobAdsManager::ApplyDoubleRewardShown() {
    if (engine::PlayerPrefs::GetInt("Showing2XRewarded") == 1) engine::PlayerPrefs::SetInt("Showing2XRewarded", 0);
}

void AdmobAdsManager::ShowRewardedVideo(RewardUserDelegate reward) {
    const AdTier tier = RewardedWaterfall().active();
    const RewardedSteps& texts = RewardedTexts();
    engine::Debug::Log(ByTier(texts.showCall, tier).line);
    // Kept even when nothing shows: the next reward of any rewarded ad goes to it.
    NotifyReward = std::move(reward);
    AdmobGA_Helper::GA_Log(ByTier(texts.showCall, tier).event);
    auto& ad = RewardedAdOf(tier);
    if (!ad || !ad->IsLoaded()) return;
    Announce(ByTier(texts.willDisplay, tier));
    ad->Show();
    ApplyDoubleRewardShown();
}

}  // namespace game
