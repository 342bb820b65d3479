#include "ads/HQX_InstalledApps.h"

#include <algorithm>

#include "ads/HQX_Settings.h"

namespace game {

bool isapppresent(std::string_view package) {
    const std::vector<std::string> installed = HouseAdSettings::Current().installedPackages;
    return std::find(installed.begin(), installed.end(), package) != installed.end();
}

}  // namespace game
