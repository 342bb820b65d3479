#include "engine/core/Settings.h"

#include <fstream>
#include <sstream>

#include "engine/core/ContentError.h"

namespace engine {

namespace {

nlohmann::json readObject(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string(), "", "", "cannot open the settings file");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& e) {  // a number too large for a double is out_of_range
        throw ContentError(file.string(), "", "", std::string("not valid JSON: ") + e.what());
    }
    if (!j.is_object()) throw ContentError(file.string(), "", "", "settings must be a JSON object");
    return j;
}

}  // namespace

SettingsFile ReadSettingsFile(const std::filesystem::path& file) { return {file.string(), readObject(file)}; }

std::vector<SettingsFile> ReadSettingsFiles(const std::filesystem::path& contentDir,
                                            const std::optional<std::filesystem::path>& overrides) {
    std::vector<SettingsFile> files;
    const auto defaults = contentDir / "settings.json";
    if (std::filesystem::exists(defaults)) files.push_back({defaults.string(), readObject(defaults)});
    if (overrides) files.push_back({overrides->string(), readObject(*overrides)});
    return files;
}

nlohmann::json MergeSettings(const std::vector<SettingsFile>& files) {
    nlohmann::json settings = nlohmann::json::object();
    for (const SettingsFile& file : files) settings.merge_patch(file.values);
    return settings;
}

nlohmann::json LoadSettings(const std::filesystem::path& contentDir,
                            const std::optional<std::filesystem::path>& overrides) {
    return MergeSettings(ReadSettingsFiles(contentDir, overrides));
}

SettingsReader SettingsOf(const nlohmann::json& settings) { return SettingsReader(settings, "settings"); }

}  // namespace engine
