#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SettingsReader.h"

namespace engine {

// One settings file as read: its name for messages and its object.
struct SettingsFile {
    std::string name;
    nlohmann::json values;
};

// content/settings.json (when there is one), then the optional settings file, in the order they apply.
// Throws ContentError naming a file that cannot be read or is not a JSON object.
std::vector<SettingsFile> ReadSettingsFiles(const std::filesystem::path& contentDir,
                                            const std::optional<std::filesystem::path>& overrides);

// One settings file. Throws ContentError naming a file that cannot be read or is not a JSON object.
SettingsFile ReadSettingsFile(const std::filesystem::path& file);

// The files' values, each merged on top of the ones before (objects merge key by key).
nlohmann::json MergeSettings(const std::vector<SettingsFile>& files);

// content/settings.json with the values of an optional settings file merged
// on top (objects merge key by key). Throws ContentError naming the bad file. The values are not
// checked here: each section's reader checks its own, on each file at start-up.
nlohmann::json LoadSettings(const std::filesystem::path& contentDir,
                            const std::optional<std::filesystem::path>& overrides);

// A reader of the running application's merged settings. Start-up has checked every file already, so
// it fails only on settings built by hand; messages then name "settings".
SettingsReader SettingsOf(const nlohmann::json& settings);
SettingsReader SettingsOf(const nlohmann::json&& settings) = delete;

}  // namespace engine
