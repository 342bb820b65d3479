#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// content/settings.json with the values of an optional settings file merged
// on top (objects merge key by key). Throws ContentError naming the bad file.
nlohmann::json LoadSettings(const std::filesystem::path& contentDir,
                            const std::optional<std::filesystem::path>& overrides);

// The object `key` of a settings object; an empty object when either is missing or not an object,
// so readers can ask for values with defaults.
const nlohmann::json& SettingsObject(const nlohmann::json& settings, std::string_view key);

}  // namespace engine
