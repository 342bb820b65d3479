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

nlohmann::json LoadSettings(const std::filesystem::path& contentDir,
                            const std::optional<std::filesystem::path>& overrides) {
    const auto defaults = contentDir / "settings.json";
    nlohmann::json settings = std::filesystem::exists(defaults) ? readObject(defaults) : nlohmann::json::object();
    if (overrides) settings.merge_patch(readObject(*overrides));
    return settings;
}

const nlohmann::json& SettingsObject(const nlohmann::json& settings, std::string_view key) {
    static const nlohmann::json none = nlohmann::json::object();
    if (!settings.is_object()) return none;
    const auto found = settings.find(key);
    return found != settings.end() && found->is_object() ? *found : none;
}

}  // namespace engine
