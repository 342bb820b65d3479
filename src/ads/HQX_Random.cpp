#include "ads/HQX_Random.h"

#include <optional>
#include <random>

#include "ads/HQX_Settings.h"
#include "engine/core/Statics.h"

namespace game {

namespace {

engine::Static<std::optional<std::mt19937>> generator{};

std::mt19937& Generator() {
    if (!generator->has_value()) {
        const std::optional<std::uint32_t> seed = HouseAdSettings::Current().randomSeed;
        generator = std::mt19937(seed ? *seed : std::random_device{}());
    }
    return *generator.get();
}

}  // namespace

const std::string& RandomEntry(const std::vector<std::string>& list) {
    std::uniform_int_distribution<std::size_t> pick(0, list.size() - 1);
    return list[pick(Generator())];
}

}  // namespace game
