// A settings file from the command line goes over the shipped settings: reading it never crashes, and
// what it gives is one settings object.
#include <cstdlib>
#include <vector>

#include "StartupSettings.h"
#include "engine/core/ContentError.h"
#include "engine/core/Settings.h"
#include "support/Scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path overrides = fuzz::ScratchFolder() / "settings-overrides.json";
    fuzz::WriteFile(overrides, data, size);
    std::vector<engine::SettingsFile> files;
    try {
        files = engine::ReadSettingsFiles(STUNTBIKE_CONTENT_DIR, overrides);
        // Every section read as start-up reads it.
        for (const engine::SettingsFile& file : files) app::CheckSettingsFile(file);
    } catch (const engine::ContentError&) {
        return 0;
    }
    if (!engine::MergeSettings(files).is_object()) std::abort();
    return 0;
}
