#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SettingsReader.h"

namespace game {

// The settings' "houseAds" object.
struct HouseAdSettings {
    std::string documentPassPhrase;  // of the documents; never logged
    std::string accountDocument;     // replaces the address the documents name, when set
    std::string gameDocument;        // likewise
    std::string storeLink = "https://play.google.com/store/apps/details?id=";  // a package's page: this + package
    std::vector<std::string> installedPackages;  // the apps this desktop reports as installed
    std::optional<std::uint32_t> randomSeed;     // makes the icon rotation repeatable

    static HouseAdSettings From(const engine::SettingsReader& houseAds);
    // Of the running application.
    static HouseAdSettings Current();
};

}  // namespace game
