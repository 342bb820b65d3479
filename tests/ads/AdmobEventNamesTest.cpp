/*
 * Checks the event name of each ad step against a second source: a list of step names and a rule
 * that builds the expected event name from the words in a step's name. The position of a step in
 * kSteps is cast to the enum, so the list must keep the enum's order, and ExpectedName returns an
 * empty string for a step that must send nothing. One test compares the names directly; the other
 * sends each step through GA_Log and compares what arrives at both analytics backends with the
 * same expected names, and the log by its number of lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/AdmobGA_Helper.h"
#include "engine/sdk/GameAnalytics.h"
#include "support/LogCapture.h"
#include "support/SdkTestApp.h"

using game::AdmobGA_Helper;
using game::AdmobGAEvents;

namespace {

// Every reportable ad step, in the order of its values 0 to 164.
const std::vector<std::string> kSteps{"Initializing",
                                      "Initialized",
                                      "LoadInterstitialHighAd",
                                      "LoadInterstitialMediumAd",
                                      "LoadInterstitialLowAd",
                                      "LoadVideoAd_High_ECPM",
                                      "LoadVideoAd_Medium_ECPM",
                                      "LoadVideoAd_Low_ECPM",
                                      "LoadRewardedAd_H_Ecpm",
                                      "LoadRewardedAd_M_Ecpm",
                                      "LoadRewardedAd_L_Ecpm",
                                      "LoadRewardedInterstitialAd",
                                      "InterstitialAdLoadedHigh",
                                      "InterstitialAdLoadedMedium",
                                      "InterstitialAdLoadedLow",
                                      "VideoAdLoaded_H_ECPM",
                                      "VideoAdLoaded_M_ECPM",
                                      "VideoAdLoaded_L_ECPM",
                                      "RewardedAdLoaded_H_Ecpm",
                                      "RewardedAdLoaded_M_Ecpm",
                                      "RewardedAdLoaded_L_Ecpm",
                                      "ShowInterstitialAdHigh",
                                      "ShowInterstitialAdMedium",
                                      "ShowInterstitialAdLow",
                                      "ShowInterstitialAdHigh_Offline",
                                      "ShowInterstitialAdMedium_Offline",
                                      "ShowInterstitialAdLow_Offline",
                                      "ShowVideoAd_H_ECPM",
                                      "ShowVideoAd_M_ECPM",
                                      "ShowVideoAd_L_ECPM",
                                      "ShowRewardedAd_H_Ecpm",
                                      "ShowRewardedAd_M_Ecpm",
                                      "ShowRewardedAd_L_Ecpm",
                                      "ShowRewardedInterstitialAd",
                                      "InterstitialAdWillDisplayHigh",
                                      "InterstitialAdWillDisplayMedium",
                                      "InterstitialAdWillDisplayLow",
                                      "VideoAdWillDisplay_H_ECPM",
                                      "VideoAdWillDisplay_M_ECPM",
                                      "VideoAdWillDisplay_L_ECPM",
                                      "RewardedAdWillDisplay_H_Ecpm",
                                      "RewardedAdWillDisplay_M_Ecpm",
                                      "RewardedAdWillDisplay_L_Ecpm",
                                      "RewardedInterstitialAdWillDisplay",
                                      "InterstitialAdDisplayedHigh",
                                      "InterstitialAdDisplayedMedium",
                                      "InterstitialAdDisplayedLow",
                                      "VideoAdDisplayed_H_ECPM",
                                      "VideoAdDisplayed_M_ECPM",
                                      "VideoAdDisplayed_L_ECPM",
                                      "RewardedAdDisplayed_H_Ecpm",
                                      "RewardedAdDisplayed_M_Ecpm",
                                      "RewardedAdDisplayed_L_Ecpm",
                                      "RewardedInterstitialAdDisplayed",
                                      "InterstitialAdNoInventoryHigh",
                                      "InterstitialAdNoInventoryMedium",
                                      "InterstitialAdNoInventorylow",
                                      "VideoAdNoInventory_H_ECPM",
                                      "VideoAdNoInventory_M_ECPM",
                                      "VideoAdNoInventory_L_ECPM",
                                      "RewardedAdNoInventory_H_ECPM",
                                      "RewardedAdNoInventory_M_ECPM",
                                      "RewardedAdNoInventory_L_ECPM",
                                      "RewardedAdStarted_H_ECPM",
                                      "RewardedAdStarted_M_ECPM",
                                      "RewardedAdStarted_L_ECPM",
                                      "RewardedAdReward_H_ECPM",
                                      "RewardedAdReward_M_ECPM",
                                      "RewardedAdReward_L_ECPM",
                                      "RewardedInterstitialAdReward",
                                      "InterstitialAdClicked",
                                      "VideoAdClicked",
                                      "RewardedAdClicked",
                                      "InterstitialAdClosed_High_ECPM",
                                      "InterstitialAdClosed_Medium_ECPM",
                                      "InterstitialAdClosed_Low_ECPM",
                                      "VideoAdClosed_High_ECPM",
                                      "VideoAdClosed_Medium_ECPM",
                                      "VideoAdClosed_Low_ECPM",
                                      "RewardedAdClosed_H_ECPM",
                                      "RewardedAdClosed_M_ECPM",
                                      "RewardedAdClosed_L_ECPM",
                                      "RewardedInterstitialAdClosed",
                                      "AdaptersInitialized",
                                      "AdaptersNotInitialized",
                                      "RewardedAdFailedToShow",
                                      "LoadSmallBanner_H_Ecpm",
                                      "LoadSmallBanner_M_Ecpm",
                                      "LoadSmallBanner_L_Ecpm",
                                      "LoadSmallAdaptiveBanner_H_Ecpm",
                                      "LoadSmallAdaptiveBanner_M_Ecpm",
                                      "LoadSmallAdaptiveBanner_L_Ecpm",
                                      "LoadSmallSmartBanner_H_Ecpm",
                                      "LoadSmallSmartBanner_M_Ecpm",
                                      "LoadSmallSmartBanner_L_Ecpm",
                                      "LoadMediumBanner_H_Ecpm",
                                      "LoadMediumBanner_M_Ecpm",
                                      "LoadMediumBanner_L_Ecpm",
                                      "ShowSmallBanner_H_Ecpm",
                                      "ShowSmallBanner_M_Ecpm",
                                      "ShowSmallBanner_L_Ecpm",
                                      "ShowSmallAdaptiveBanner_H_Ecpm",
                                      "ShowSmallAdaptiveBanner_M_Ecpm",
                                      "ShowSmallAdaptiveBanner_L_Ecpm",
                                      "ShowSmallSmartBanner_H_Ecpm",
                                      "ShowSmallSmartBanner_M_Ecpm",
                                      "ShowSmallSmartBanner_L_Ecpm",
                                      "ShowMediumBanner_H_Ecpm",
                                      "ShowMediumBanner_M_Ecpm",
                                      "ShowMediumBanner_L_Ecpm",
                                      "SmallBannerLoaded_H_Ecpm",
                                      "SmallBannerLoaded_M_Ecpm",
                                      "SmallBannerLoaded_L_Ecpm",
                                      "SmallAdaptiveBannerLoaded_H_Ecpm",
                                      "SmallAdaptiveBannerLoaded_M_Ecpm",
                                      "SmallAdaptiveBannerLoaded_L_Ecpm",
                                      "SmallSmartBannerLoaded_H_Ecpm",
                                      "SmallSmartBannerLoaded_M_Ecpm",
                                      "SmallSmartBannerLoaded_L_Ecpm",
                                      "MediumBannerLoaded_H_Ecpm",
                                      "MediumBannerLoaded_M_Ecpm",
                                      "MediumBannerLoaded_L_Ecpm",
                                      "SmallBannerNoInventory_H_Ecpm",
                                      "SmallBannerNoInventory_M_Ecpm",
                                      "SmallBannerNoInventory_L_Ecpm",
                                      "SmallAdaptiveBannerNoInventory_H_Ecpm",
                                      "SmallAdaptiveBannerNoInventory_M_Ecpm",
                                      "SmallAdaptiveBannerNoInventory_L_Ecpm",
                                      "SmallSmartBannerNoInventory_H_Ecpm",
                                      "SmallSmartBannerNoInventory_M_Ecpm",
                                      "SmallSmartBannerNoInventory_L_Ecpm",
                                      "MediumBannerNoInventory_H_Ecpm",
                                      "MediumBannerNoInventory_M_Ecpm",
                                      "MediumBannerNoInventory_L_Ecpm",
                                      "SmallBannerDisplayed_H_Ecpm",
                                      "SmallBannerDisplayed_M_Ecpm",
                                      "SmallBannerDisplayed_L_Ecpm",
                                      "SmallAdaptiveBannerDisplayed_H_Ecpm",
                                      "SmallAdaptiveBannerDisplayed_M_Ecpm",
                                      "SmallAdaptiveBannerDisplayed_L_Ecpm",
                                      "SmallSmartBannerDisplayed_H_Ecpm",
                                      "SmallSmartBannerDisplayed_M_Ecpm",
                                      "SmallSmartBannerDisplayed_L_Ecpm",
                                      "MediumBannerDisplayed_H_Ecpm",
                                      "MediumBannerDisplayed_M_Ecpm",
                                      "MediumBannerDisplayed_L_Ecpm",
                                      "SmallBannerClicked",
                                      "SmallAdaptiveBannerClicked",
                                      "SmallSmartBannerClicked",
                                      "MediumBannerClicked",
                                      "SmallBannerClosed_H_Ecpm",
                                      "SmallBannerClosed_M_Ecpm",
                                      "SmallBannerClosed_L_Ecpm",
                                      "SmallAdaptiveBannerClosed_H_Ecpm",
                                      "SmallAdaptiveBannerClosed_M_Ecpm",
                                      "SmallAdaptiveBannerClosed_L_Ecpm",
                                      "SmallSmartBannerClosed_H_Ecpm",
                                      "SmallSmartBannerClosed_M_Ecpm",
                                      "SmallSmartBannerClosed_L_Ecpm",
                                      "MediumBannerClosed_H_Ecpm",
                                      "MediumBannerClosed_M_Ecpm",
                                      "MediumBannerClosed_L_Ecpm",
                                      "SmallBannerOflline",
                                      "InterstialOffline",
                                      "RewardOFline"};

// The steps that send nothing.
const std::set<std::string> kSilent{"LoadRewardedInterstitialAd",
                                    "RewardedAdLoaded_M_Ecpm",
                                    "RewardedAdLoaded_L_Ecpm",
                                    "ShowInterstitialAdHigh_Offline",
                                    "ShowInterstitialAdMedium_Offline",
                                    "ShowInterstitialAdLow_Offline",
                                    "ShowRewardedInterstitialAd",
                                    "RewardedInterstitialAdWillDisplay",
                                    "RewardedInterstitialAdDisplayed",
                                    "RewardedAdReward_L_ECPM",
                                    "RewardedInterstitialAdReward",
                                    "RewardedInterstitialAdClosed",
                                    "SmallBannerOflline",
                                    "InterstialOffline",
                                    "RewardOFline"};

// Steps whose event name carries no tier, so each name is written out in full. Left to the rule,
// RewardedAdClicked would match none of the step words, end up as "Closed" with tier "L", and be
// expected as Admob_rAd_Closed_L_Ecpm.
const std::map<std::string, std::string> kUntiered{
    {"Initializing", "Admob_Initializing"},
    {"Initialized", "Admob_Initialized"},
    {"AdaptersInitialized", "Admob_Adapters_Initialized"},
    {"AdaptersNotInitialized", "Admob_Adapters_NotInitialized"},
    {"RewardedAdFailedToShow", "Admob_rAd_RewardFailedToShow"},
    {"InterstitialAdClicked", "Admob_iAd_Clicked"},
    {"VideoAdClicked", "Admob_vAd_Clicked"},
    {"RewardedAdClicked", "Admob_rAd_Clicked"},
};

// The match is case-sensitive and finds the part anywhere in the name, so "Low" is not found in
// InterstitialAdNoInventorylow; callers must pick parts that do not turn up by accident in other
// step names.
bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The naming rule, worked out from the step's own name: "Admob_" + format +
// "_" + step + "_" + tier + "_Ecpm", with the video Loaded steps' "_ECPM".
std::string ExpectedName(const std::string& step) {
    // The silent steps must leave before any word is read. ShowInterstitialAdHigh_Offline would
    // otherwise come out as Admob_iAd_ShowCall_H_Ecpm, the same name as the online step, and the
    // RewardedInterstitial steps would pass for plain interstitials because their names contain
    // "Interstitial".
    if (kSilent.count(step)) return "";
    // Exact names come before the rule, as the code below gives any name some format, word and
    // tier and cannot report that none fitted.
    if (auto it = kUntiered.find(step); it != kUntiered.end()) return it->second;
    const bool banner = has(step, "Banner");
    // Banner clicks and closes send nothing in any size or tier, which silences 16 steps that
    // kSilent does not list: four Clicked and twelve Closed. Full-screen steps are not caught
    // here: InterstitialAdClosed_High_ECPM goes on and becomes Admob_iAd_Closed_H_Ecpm.
    if (banner && (has(step, "Clicked") || has(step, "Closed"))) return "";
    // The banner sizes do not contain one another's spelling: SmallAdaptiveBanner does not hold
    // SmallBanner. What is left at the end is a rewarded step, since the other steps without any
    // of these words were already answered above.
    const char* format = has(step, "SmallAdaptiveBanner") ? "AB"
                         : has(step, "SmallSmartBanner")  ? "SMB"
                         : has(step, "SmallBanner")       ? "SB"
                         : has(step, "MediumBanner")      ? "MB"
                         : has(step, "Interstitial")      ? "iAd"
                         : has(step, "Video")             ? "vAd"
                                                          : "rAd";
    // Load and Show are tested as prefixes, since "Load" also sits inside the Loaded steps:
    // VideoAdLoaded_H_ECPM must give Loaded, not Request. The reward step is looked for as
    // "AdReward" because the other rewarded steps contain "Reward" too; with the shorter word,
    // RewardedAdClosed_H_ECPM would be named Reward. Closed is what remains when nothing else
    // matches, so a new kind of step that is not added here would silently be expected as Closed.
    const char* word = step.starts_with("Load")   ? "Request"
                       : step.starts_with("Show") ? "ShowCall"
                       : has(step, "WillDisplay") ? "WillDisplay"
                       : has(step, "Loaded")      ? "Loaded"
                       : has(step, "Displayed")   ? "Displayed"
                       : has(step, "NoInventory") ? "NoInventory"
                       : has(step, "Started")     ? "Started"
                       : has(step, "AdReward")    ? "Reward"
                                                  : "Closed";
    // The tier letter when the name has one, else its High, Medium or Low/low.
    const char* tier = has(step, "_H_")      ? "H"
                       : has(step, "_M_")    ? "M"
                       : has(step, "_L_")    ? "L"
                       : has(step, "High")   ? "H"
                       : has(step, "Medium") ? "M"
                                             : "L";
    // The std::string conversions matter, because comparing two char pointers would compare
    // addresses. The ending does not follow the step's own spelling: VideoAdLoaded_H_ECPM ends in
    // _ECPM, but VideoAdDisplayed_H_ECPM becomes Admob_vAd_Displayed_H_Ecpm.
    const char* ending = std::string(format) == "vAd" && std::string(word) == "Loaded" ? "_ECPM" : "_Ecpm";
    // The tier letters between underscores had to be tried before the words, because "Medium" is
    // also part of a banner's size. MediumBannerLoaded_L_Ecpm therefore gives MB, Loaded and L,
    // hence Admob_MB_Loaded_L_Ecpm, where a test for "Medium" first would have given M.
    // InterstitialAdNoInventorylow matches no tier test and falls to L.
    return std::string("Admob_") + format + "_" + word + "_" + tier + ending;
}

}  // namespace

// Compares the helper's name for each value with the rule's, then pins two names by hand in case
// the list and the rule are wrong together.
TEST(AdmobEventNames, EveryStepSendsTheNameTheRulesGiveOrNothing) {
    // ASSERT ends the test here if a step was added to or dropped from the list, since the values
    // after it would be paired with the wrong names.
    ASSERT_EQ(kSteps.size(), 165u);
    for (size_t value = 0; value < kSteps.size(); ++value) {
        // A null name means that nothing is sent. It is turned into an empty string below, as
        // comparing a std::string with a null pointer is undefined, and so it equals
        // ExpectedName's answer for a silent step.
        const char* sent = AdmobGA_Helper::EventName(static_cast<AdmobGAEvents>(value));
        EXPECT_EQ(sent ? sent : "", ExpectedName(kSteps[value])) << value << " " << kSteps[value];
    }
    // These two go by enumerator rather than by position, so they do not lean on the order of
    // kSteps. The first, value 56 in the list, has the lower-case "low" that the rule reaches only
    // through its last choice.
    EXPECT_EQ(AdmobGA_Helper::EventName(AdmobGAEvents::InterstitialAdNoInventorylow),
              std::string("Admob_iAd_NoInventory_L_Ecpm"));
    EXPECT_EQ(AdmobGA_Helper::EventName(AdmobGAEvents::MediumBannerDisplayed_H_Ecpm),
              std::string("Admob_MB_Displayed_H_Ecpm"));
}

// Sends each step once, in value order, and expects both backends to hold the same names in that
// order, with nothing from the silent steps.
TEST(AdmobEventNames, EachSentStepGoesToGameAnalyticsAndFirebaseAndTheLog) {
    // Created before the app and the loop, so that the lines written by the GA_Log calls are
    // caught.
    testing_support::LogCapture log;
    // The settings give just the two GameAnalytics keys, and Initialize runs before the first step
    // is sent, so no step goes out ahead of it.
    testing_support::SdkTestApp app(
        nlohmann::json{{"analytics", {{"gameAnalytics", {{"gameKey", "g"}, {"secretKey", "s"}}}}}});
    engine::sdk::GameAnalytics::Initialize();
    std::vector<std::string> expected;
    for (size_t value = 0; value < kSteps.size(); ++value) {
        AdmobGA_Helper::GA_Log(static_cast<AdmobGAEvents>(value));
        // A silent step adds nothing, so the list skips it instead of holding an empty entry. Of
        // the 165 steps, 15 are in kSilent and 16 are banner clicks or closes, which leaves 134
        // names.
        if (auto name = ExpectedName(kSteps[value]); !name.empty()) expected.push_back(name);
    }
    // Comparing whole vectors checks content, order and length at once: a missing, repeated or
    // swapped event fails, and so does one sent by a silent step.
    EXPECT_EQ(app.Events("gameanalytics", "design"), expected);
    EXPECT_EQ(app.Events("firebase", "event"), expected);
    // Only the number of lines with this prefix is compared, one for each sent step; the names
    // themselves are checked through the backends.
    EXPECT_EQ(log.StartingWith("event Is:: ").size(), expected.size());
    // All three offline interstitial steps went through the loop, yet this line must turn up
    // exactly once; it has its own prefix, so it is not among the lines counted above.
    EXPECT_EQ(log.Count("QZ >> Admob_iad_ShowCall_Offline"), 1) << "the offline show call is only a line";
}
