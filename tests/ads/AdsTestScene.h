#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdmobAdsManager.h"
#include "ads/MediationHandler.h"
#include "engine/sdk/AdNetwork.h"
#include "support/LogCapture.h"
#include "support/SdkTestApp.h"

namespace ads_testing {

// Settings with short unit ids ("iad-H", "rad-M", "banner-L", "mrec-H", "riad", ...),
// an instant network that fills every unit unless `units` says otherwise, and a
// device with 2 GB of memory. `overrides` is merged on top.
nlohmann::json AdsSettings(nlohmann::json units = nlohmann::json::object(),
                           nlohmann::json overrides = nlohmann::json::object());

// Units that never fill.
nlohmann::json Failing(std::initializer_list<const char*> units);

// A scene of this folder's content ("AdPanels", "NextScreen", "PanelWithoutAds").
struct SceneFile {
    std::string name;
};

// An application with the ad manager on an object of its own.
class AdsScene {
public:
    explicit AdsScene(nlohmann::json units = nlohmann::json::object(),
                      nlohmann::json overrides = nlohmann::json::object());
    // The same over this folder's content, with the scene loaded in place of the lone manager.
    AdsScene(const SceneFile& scene, nlohmann::json units);

    // Runs until the network started and the first loads were answered.
    void Start();
    // Frames enough for every answer (and every waterfall step) due now.
    void Settle();

    // Design events sent to GameAnalytics, in order; each call reports the ones since the last.
    std::vector<std::string> NewEvents();
    // Loads the network was asked for of units starting with `prefix`.
    std::vector<std::string> Requests(const std::string& prefix) const;
    // Log lines starting with "QZ >> Admob:<code>:".
    std::vector<std::string> Lines(const std::string& code) const;

    testing_support::LogCapture log;  // first: it hears the manager wake
    testing_support::SdkTestApp app;
    game::AdmobAdsManager* manager = nullptr;

private:
    size_t eventsSeen_ = 0;
};

// A banner view the network draws now, and where.
struct Visible {
    std::uint64_t id;
    game::AdPosition position;
    bool operator==(const Visible&) const = default;
};
void PrintTo(const Visible& v, std::ostream* out);
std::vector<Visible> VisibleBanners();

// The full-screen ad the network shows now, if any; and closing it as the player would.
std::optional<engine::sdk::AdNetwork::FullScreenState> ShownAd();
void CloseShownAd();

}  // namespace ads_testing
