#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ads/ShowAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Settings.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/support/SdkTestApp.h"

using engine::sdk::AdNetwork;
using game::AdPosition;

namespace {

// The repository's content and settings, on a device with memory enough for ads.
nlohmann::json ShippedSettings() {
    nlohmann::json settings = engine::LoadSettings(testing_support::RepoContent(), std::nullopt);
    settings["device"]["memoryMB"] = 2048;
    return settings;
}

TEST(ShippedAdsContent, TheDemoSceneOpensItsPanelWithABannerUnderTheInterstitial) {
    sdk_testing::SdkTestApp app(ShippedSettings(), testing_support::RepoContent());
    app->scenes().LoadNow("ads_demo");
    app->RunFor(2.0);
    EXPECT_FALSE(AdNetwork::Current()->fullScreen()) << "the panel opens at 2.5 s";
    app->RunFor(1.0);
    const auto shown = AdNetwork::Current()->fullScreen();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->format, engine::sdk::AdFormat::Interstitial);
    const auto banners = AdNetwork::Current()->visibleBanners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].position, engine::sdk::AdPosition::Bottom);
    EXPECT_EQ(banners[0].size.width, 320);
}

struct CarrierCase {
    std::string prefab;
    bool banner;
    AdPosition position;
    bool interstitial;
};

void PrintTo(const CarrierCase& c, std::ostream* out) { *out << c.prefab; }

class AdCarrierPrefab : public testing::TestWithParam<CarrierCase> {};

TEST_P(AdCarrierPrefab, ShowsWhatItsPanelShouldAndNothingCoversTheRide) {
    sdk_testing::SdkTestApp app(ShippedSettings(), testing_support::RepoContent());
    const CarrierCase& c = GetParam();
    engine::GameObject& prefab = engine::LoadPrefab("prefabs/ads/" + c.prefab + ".json");
    EXPECT_EQ(prefab.name, c.prefab) << "the name the level controller's field is matched by";
    const auto* ads = prefab.GetComponent<game::ShowAds>();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->banner, c.banner);
    EXPECT_FALSE(ads->big_banner);
    if (c.banner) {
        EXPECT_EQ(ads->banner_pos, c.position);
    }
    EXPECT_EQ(ads->interstitial, c.interstitial);
}

INSTANTIATE_TEST_SUITE_P(Panels, AdCarrierPrefab,
                         testing::Values(CarrierCase{"bannerContainerPause", true, AdPosition::Top, false},
                                         CarrierCase{"bannerContainerFail", true, AdPosition::Top, false},
                                         CarrierCase{"bannerContainerComp", false, AdPosition::Top, true}));

}  // namespace
