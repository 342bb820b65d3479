#include "engine/platform/Folders.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/platform/Process.h"

namespace engine {

namespace {

std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
}

}  // namespace

std::filesystem::path PicturesFolder() {
    if (auto answer = RunAndCapture({"xdg-user-dir", "PICTURES"})) {
        while (!answer->empty() && (answer->back() == '\n' || answer->back() == '\r')) answer->pop_back();
        // xdg-user-dir answers the home folder itself when no pictures folder is configured.
        std::filesystem::path folder(*answer);
        if (folder.is_absolute() && folder != Home()) return folder;
    }
    return Home() / "Pictures";
}

bool IsWritableFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path probe = folder;
    // The nearest folder that exists decides whether the rest can be made.
    while (!probe.empty() && !std::filesystem::exists(probe, error)) {
        if (probe == probe.parent_path()) return false;
        probe = probe.parent_path();
    }
    return !probe.empty() && std::filesystem::is_directory(probe, error) && access(probe.c_str(), W_OK) == 0;
}

}  // namespace engine
