// A settings file from the command line goes over the shipped settings: reading it never crashes, and
// what it gives is one settings object.
#include <cstdlib>

#include "engine/core/ContentError.h"
#include "engine/core/Settings.h"
#include "support/Scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path overrides = fuzz::ScratchFolder() / "settings-overrides.json";
    fuzz::WriteFile(overrides, data, size);
    nlohmann::json settings;
    try {
        settings = engine::LoadSettings(STUNTBIKE_CONTENT_DIR, overrides);
    } catch (const engine::ContentError&) {
        return 0;
    }
    if (!settings.is_object()) std::abort();
    for (const auto& [key, value] : settings.items()) (void)engine::SettingsObject(settings, key);
    return 0;
}
