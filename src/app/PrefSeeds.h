#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/StoreValue.h"

namespace engine {
class KeyValueStore;
}

namespace app {

// One `--pref KEY=VALUE`: a whole number is stored as an int, a decimal number as a float, anything
// else (or a value in double quotes) as text.
struct PrefSeed {
    std::string key;
    engine::StoreValue value;
    bool operator==(const PrefSeed&) const = default;
};

// Throws std::invalid_argument saying what is wrong (no "=", an empty key).
PrefSeed ParsePrefSeed(std::string_view text);

// Writes the seeds in one transaction; they count as the store's starting state, not as the run's changes.
void SeedPrefs(engine::KeyValueStore& store, const std::vector<PrefSeed>& seeds);

}  // namespace app
