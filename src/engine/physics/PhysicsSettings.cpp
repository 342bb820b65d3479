#include "engine/physics/PhysicsSettings.h"

#include <filesystem>

#include "engine/core/ContentLibrary.h"
#include "engine/core/ReflectionBuilder.h"

namespace engine {

namespace {

ContentError fieldError(const std::string& field, const std::string& message) {
    return ContentError(PhysicsSettings::kFile, "", field, message);
}

int positiveInt(const nlohmann::json& j, const char* field) {
    if (!j.is_number_integer() || j.get<long long>() < 1 || j.get<long long>() > 100)
        throw fieldError(field, "expected a whole number from 1 to 100, got " + detail::describe(j));
    return j.get<int>();
}

void readLayerNames(const nlohmann::json& j, LayerTable& layers) {
    if (!j.is_array() || j.size() > LayerTable::kCount)
        throw fieldError("layers", "expected a list of at most 32 layer names");
    for (int i = 0; i < LayerTable::kCount; ++i) {
        const nlohmann::json& name = i < static_cast<int>(j.size()) ? j[static_cast<size_t>(i)] : nlohmann::json("");
        if (!name.is_string()) throw fieldError("layers", "layer " + std::to_string(i) + " is not a name");
        const std::string text = name.get<std::string>();
        if (!text.empty() && layers.NameToLayer(text) >= 0 && layers.NameToLayer(text) < i)
            throw fieldError("layers", "\"" + text + "\" names two layers");
        layers.SetName(i, text);
    }
}

int layerNamed(const LayerTable& layers, const nlohmann::json& name) {
    const int layer = name.is_string() ? layers.NameToLayer(name.get<std::string>()) : -1;
    if (layer < 0) throw fieldError("ignoredLayerPairs", "unknown layer " + detail::describe(name));
    return layer;
}

}  // namespace

PhysicsSettings PhysicsSettings::Load(const ContentLibrary& content) {
    PhysicsSettings settings;
    if (!std::filesystem::exists(content.root() / kFile)) return settings;
    const nlohmann::json j = content.ReadJson(kFile);
    if (!j.is_object()) throw fieldError("", "expected an object");
    for (const auto& [key, value] : j.items()) {
        if (key == "gravity") {
            try {
                const auto v = detail::jsonFloats(value, 3, 3);
                settings.gravity = {v[0], v[1], v[2]};
            } catch (const FieldError& e) {
                throw fieldError(key, e.what());
            }
        } else if (key == "subSteps") {
            settings.subSteps = positiveInt(value, "subSteps");
        } else if (key == "solverIterations") {
            settings.solverIterations = positiveInt(value, "solverIterations");
        } else if (key == "layers") {
            readLayerNames(value, settings.layers);
        } else if (key != "ignoredLayerPairs") {
            throw fieldError(key,
                             "unknown setting (one of: gravity, subSteps, solverIterations, layers, "
                             "ignoredLayerPairs)");
        }
    }
    // Pairs name layers, so they are read once the names are known.
    if (j.contains("ignoredLayerPairs")) {
        const nlohmann::json& pairs = j["ignoredLayerPairs"];
        if (!pairs.is_array()) throw fieldError("ignoredLayerPairs", "expected a list of [layer, layer] pairs");
        for (const auto& pair : pairs) {
            if (!pair.is_array() || pair.size() != 2)
                throw fieldError("ignoredLayerPairs", "expected [layer, layer], got " + detail::describe(pair));
            settings.layers.SetCollides(layerNamed(settings.layers, pair[0]), layerNamed(settings.layers, pair[1]),
                                        false);
        }
    }
    return settings;
}

}  // namespace engine
