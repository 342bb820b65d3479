#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/SettingsReader.h"
#include "engine/sdk/AdTypes.h"

namespace engine::sdk {

// How the simulated network answers for one ad unit.
struct UnitBehaviour {
    // Outcome of each load in turn, the last one repeating: a fill rate in
    // [0, 1], drawn from the network's seeded generator (1 always fills, 0
    // never does).
    std::vector<double> fills{1.0};
    double latency = 0.3;  // seconds from the load to its answer
    AdError error{3, "com.google.android.gms.ads", "No fill."};
    bool failShow = false;  // every show of a loaded ad fails
};

// The "adNetwork" object of the settings (see docs/engine/sdk.md).
struct AdNetworkSettings {
    std::uint32_t seed = 1;
    double startSeconds = 0.2;  // from Initialize to its completion
    InitializationStatus adapters;
    UnitBehaviour defaultUnit;
    std::map<std::string, UnitBehaviour> units;
    double adSeconds = 5.0;  // countdown of a full-screen ad; a rewarded one pays at its end
    Reward reward{"coins", 1.0};

    // Throws ContentError naming the bad key.
    static AdNetworkSettings From(const SettingsReader& adNetwork);
    const UnitBehaviour& unit(const std::string& unitId) const;
};

}  // namespace engine::sdk
