/*
 * Derives bike prices and keeps ownership and the ridden bike in PlayerPrefs. A bike set for this
 * run sits in a static optional that RiddenBike prefers to the stored one; ConfirmBike clears it,
 * so the bike just saved counts at once.
 */
#include "menus/garage/BikeOwnership.h"

#include <optional>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Statics.h"

namespace game {

using engine::PlayerPrefs;

namespace {
constexpr int kPriceStep = 45000;
constexpr const char* kRiddenKey = "BikeModels";

engine::Static<std::optional<int>> rideForThisRun{std::nullopt};
}  // namespace

// Bike 2 costs 2 * 45000 = 90000.
int BikePrice(int bike) { return bike * kPriceStep; }

bool IsBikeOwned(int bike) {
    return PlayerPrefs::GetInt(PlayerPrefs::Key("UnlockBike", bike)) == 1 ||
           PlayerPrefs::GetInt(PlayerPrefs::Key("Bike", bike)) == 1;
}

int RiddenBike() {
    if (const std::optional<int>& bike = rideForThisRun.get()) return *bike;
    return PlayerPrefs::GetInt(kRiddenKey);
}

void ConfirmBike(int bike) {
    rideForThisRun = std::nullopt;
    PlayerPrefs::SetInt(kRiddenKey, bike);
}

void RideForThisRun(int bike) { rideForThisRun = bike; }

}  // namespace game
