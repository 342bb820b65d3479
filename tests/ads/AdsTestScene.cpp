/*
 * Builds the settings and the app that the ad tests run on, and reads the simulated network back
 * for them. A scene's constructor makes the app from the merged settings first and only then
 * obtains the manager. The test then calls Start or Settle, which run frames, before it reads
 * requests, events or banners through the helpers.
 */
#include "AdsTestScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneRegistry.h"
#include "engine/sdk/AdNetwork.h"

namespace ads_testing {

namespace {

nlohmann::json UnitIds() {
    nlohmann::json ids{{"ADMOB_APP_ID", "app"}, {"ADMOB_REWARDED_INTERSTITIAL_AD_ID", "riad"}};
    const std::pair<const char*, const char*> tiers[] = {{"HIGH", "H"}, {"MEDIUM", "M"}, {"LOW", "L"}};
    for (const auto& [tier, letter] : tiers) {
        const std::string t = letter;
        // Key spelling differs by format: one underscore before ECPM here, two for the banners,
        // while rewarded keys say High instead of HIGH, which is why they are set outside the
        // loop.
        ids[std::string("ADMOB_INTERTITIAL_AD_ID_") + tier + "_ECPM"] = "iad-" + t;
        ids[std::string("ADMOB_VIDEO_AD_ID_") + tier + "_ECPM"] = "vad-" + t;
        ids[std::string("ADMOB_BANNER_AD_ID_") + tier + "__ECPM"] = "banner-" + t;
        ids[std::string("ADMOB_MEDIUMBANNER_AD_ID_") + tier + "__ECPM"] = "mrec-" + t;
    }
    ids["ADMOB_REWARDED_AD_ID_High_ECPM"] = "rad-H";
    ids["ADMOB_REWARDED_AD_ID_Medium_ECPM"] = "rad-M";
    ids["ADMOB_REWARDED_AD_ID_Low_ECPM"] = "rad-L";
    return ids;
}

}  // namespace

nlohmann::json Failing(std::initializer_list<const char*> units) {
    nlohmann::json out = nlohmann::json::object();
    for (const char* unit : units) out[unit] = {{"fill", "fail"}};
    return out;
}

nlohmann::json AdsSettings(nlohmann::json units, nlohmann::json overrides) {
    // A default-made json is null rather than an empty object, and would land in the network
    // settings as such.
    if (units.is_null()) units = nlohmann::json::object();  // written {} by a caller
    nlohmann::json settings{
        {"ads", {{"enableTestAds", false}, {"live", UnitIds()}}},
        {"adNetwork",
         {{"startSeconds", 0},
          {"adSeconds", 1.0},
          {"adapters", {{"com.google.android.gms.ads.MobileAds", {{"state", "Ready"}}}}},
          {"defaultUnit", {{"fill", "fill"}, {"latency", 0}}},
          {"units", std::move(units)}}},
        {"device", {{"memoryMB", 2048}}},
        {"analytics", {{"gameAnalytics", {{"gameKey", "game-key"}, {"secretKey", "secret-key"}}}}},
    };
    // Merging goes down into nested objects, so an override of enableTestAds leaves the live ids
    // in place; a null in the overrides removes its key.
    settings.merge_patch(overrides);
    return settings;
}

AdsScene::AdsScene(nlohmann::json units, nlohmann::json overrides)
    : app(AdsSettings(std::move(units), std::move(overrides))) {
    manager = engine::GameObject::Create("Ads")->AddComponent<game::AdmobAdsManager>();
}

AdsScene::AdsScene(const SceneFile& scene, nlohmann::json units)
    : app(AdsSettings(std::move(units)), ADS_TEST_CONTENT) {
    // The scene itself must hold the manager, as none is created here.
    app->scenes().LoadNow(scene.name);
    manager = engine::FindObjectOfType<game::AdmobAdsManager>();
}

void AdsScene::Start() { Settle(); }

void AdsScene::Settle() { app->RunFrames(8); }

std::vector<std::string> AdsScene::NewEvents() {
    const auto all = app.Events("gameanalytics", "design");
    // The start is capped at the list's length, so it cannot run past the end. With 3 events seen
    // and 5 now present, the last 2 are returned.
    std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(std::min(eventsSeen_, all.size())),
                                   all.end());
    eventsSeen_ = all.size();
    return fresh;
}

std::vector<std::string> AdsScene::Requests(const std::string& prefix) const {
    std::vector<std::string> out;
    // An empty prefix matches every unit. No position is kept, so unlike NewEvents a later call
    // does not skip what an earlier one returned.
    for (const auto& unit : engine::sdk::AdNetwork::Current()->loadRequests())
        if (unit.starts_with(prefix)) out.push_back(unit);
    return out;
}

std::vector<std::string> AdsScene::Lines(const std::string& code) const {
    return log.StartingWith("QZ >> Admob:" + code + ":");
}

void PrintTo(const Visible& v, std::ostream* out) { *out << "view " << v.id << " at " << static_cast<int>(v.position); }

std::vector<Visible> VisibleBanners() {
    std::vector<Visible> out;
    for (const auto& b : engine::sdk::AdNetwork::Current()->visibleBanners()) out.push_back({b.adId, b.position});
    return out;
}

std::optional<engine::sdk::AdNetwork::FullScreenState> ShownAd() {
    return engine::sdk::AdNetwork::Current()->fullScreen();
}

void CloseShownAd() { engine::sdk::AdNetwork::Current()->CloseFullScreen(); }

}  // namespace ads_testing
