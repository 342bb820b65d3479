// The rewarded interstitial: one unit, no waterfall; it pays when dismissed after being watched to its end.
#include "ads/AdmobAdsManager.h"
#include "ads/AdmobGA_Helper.h"
#include "ads/MainThreadHandOff.h"
#include "engine/core/Log.h"
#include "engine/sdk/MobileAds.h"

namespace game {

using Manager = AdmobAdsManager;
using engine::sdk::MobileAdsEventExecutor;

bool AdmobAdsManager::IsRewardedInterstitialAdReady() { return rewardedInterstitialAd && rewardedInterstitialLoaded; }

void AdmobAdsManager::LoadRewardedInterstitial() {
    if (!isAdmobInitialized || IsRewardedInterstitialAdReady() || riAdStatus == AdLoadingStatus::Loading) {
        engine::Debug::Log("QZ >> Returning from Loading Rewarded Interstitial");
        engine::Debug::Logf("QZ >> The Value of IsRewardedInterstitialAdReady is: {}",
                            IsRewardedInterstitialAdReady() ? "True" : "False");
        return;
    }
    if (!Online()) return;
    engine::Debug::Log("QZ >> Admob:riad:LoadRequest");
    AdmobGA_Helper::GA_Log(AdmobGAEvents::LoadRewardedInterstitialAd);
    riAdStatus = AdLoadingStatus::Loading;
    engine::sdk::RewardedInterstitialAd::Load(
        ADMOB_ID.ADMOB_REWARDED_INTERSTITIAL_AD_ID, {},
        [self = self_](const std::shared_ptr<engine::sdk::RewardedInterstitialAd>& ad,
                       const std::optional<engine::sdk::AdError>& error) {
            MobileAdsEventExecutor::ExecuteInUpdate([self, ad, error] {
                if (Manager* manager = self.get()) manager->adLoadCallback(ad, error);
            });
        });
}

void AdmobAdsManager::adLoadCallback(std::shared_ptr<engine::sdk::RewardedInterstitialAd> ad,
                                     const std::optional<engine::sdk::AdError>& error) {
    if (error || !ad) {
        riAdStatus = AdLoadingStatus::NoInventory;  // so that a later call may ask again
        return;
    }
    rewardedInterstitialAd = std::move(ad);
    // The plain notices are written where the network raises them; the rest waits for the main thread.
    auto noted = [](const char* notice, const std::function<void()>& handOff) {
        return [notice, handOff] {
            engine::Debug::Log(notice);
            handOff();
        };
    };
    auto failed = noted("Rewarded interstitial ad has failed to present.",
                        HandOff<Manager>(self_, [](Manager& m) { m.OnRewardedInterstitialFailedToPresent(); }));
    rewardedInterstitialAd->SetEvents({
        .opening = noted("Rewarded interstitial ad has presented.",
                         HandOff<Manager>(self_, [](Manager& m) { m.OnRewardedInterstitialPresented(); })),
        .closed = noted("Rewarded interstitial ad has dismissed presentation.",
                        HandOff<Manager>(self_, [](Manager& m) { m.OnRewardedInterstitialDismissed(); })),
        .failedToShow = [failed](const engine::sdk::AdError&) { failed(); },
        .paid =
            [](const engine::sdk::AdValue&) {
                engine::Debug::Log("Rewarded interstitial ad has received a paid event.");
            },
    });
    engine::Debug::Log("QZ >> Admob:riad:Loaded");
    rewardedInterstitialLoaded = true;
    riAdStatus = AdLoadingStatus::Loaded;
}

void AdmobAdsManager::ShowRewardedInterstitialAd(RewardUserDelegate reward) {
    engine::Debug::Log("QZ >> Admob:riad:ShowCall");
    NotifyReward = std::move(reward);
    AdmobGA_Helper::GA_Log(AdmobGAEvents::ShowRewardedInterstitialAd);
    if (!rewardedInterstitialAd) return;
    engine::Debug::Log("QZ >> Admob:riad:WillDisplay");
    AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedInterstitialAdWillDisplay);
    rewardedInterstitialWatched_ = false;
    rewardedInterstitialAd->Show([watched = HandOff<Manager>(self_, [](Manager& m) {
                                      m.rewardedInterstitialWatched_ = true;
                                  })](const engine::sdk::Reward&) { watched(); });
    ApplyDoubleRewardShown();
}

void AdmobAdsManager::OnRewardedInterstitialFailedToPresent() {
    riAdStatus = AdLoadingStatus::NotLoaded;
    engine::Debug::Log("QZ >> Admob:riad:FailedToShow");
}

void AdmobAdsManager::OnRewardedInterstitialPresented() {
    riAdStatus = AdLoadingStatus::NotLoaded;
    rewardedInterstitialLoaded = false;
    engine::Debug::Log("QZ >> Admob:riad:Displayed");
    AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedInterstitialAdDisplayed);
}

void AdmobAdsManager::OnRewardedInterstitialDismissed() {
    riAdStatus = AdLoadingStatus::NotLoaded;
    engine::Debug::Log("QZ >> Admob:riad:Closed");
    AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedInterstitialAdClosed);
    // The reward follows one frame after the close handling.
    MobileAdsEventExecutor::ExecuteInUpdate([self = self_] {
        if (Manager* manager = self.get()) manager->GiveRewardedInterstitialReward();
    });
}

void AdmobAdsManager::GiveRewardedInterstitialReward() {
    if (!std::exchange(rewardedInterstitialWatched_, false)) return;  // dismissed before its end: no reward
    engine::Debug::Log("QZ >> give reward to user after watching riAd");
    if (NotifyReward.get()) NotifyReward.get()();
    AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedInterstitialAdReward);
}

}  // namespace game
