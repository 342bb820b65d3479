#include "DataFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace bench_support {

namespace {

std::vector<std::filesystem::path>& FoldersToRemove() {
    static std::vector<std::filesystem::path> folders;
    return folders;
}

void RemoveFolders() {
    std::error_code error;
    for (const auto& folder : FoldersToRemove()) std::filesystem::remove_all(folder, error);
}

}  // namespace

std::filesystem::path DataFolderWithoutProgress(const std::string& name) {
    const auto temp = std::filesystem::temp_directory_path();
    const auto dir = temp / (name + "-" + std::to_string(getpid()));
    const auto sharedCache = temp / (name + "-cache");
    if (!std::filesystem::exists(dir)) {
        std::filesystem::create_directories(dir);
        std::filesystem::create_directories(sharedCache);
        std::filesystem::create_directory_symlink(sharedCache, dir / "cache");
        if (FoldersToRemove().empty()) std::atexit(RemoveFolders);
        FoldersToRemove().push_back(dir);
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename() != "cache") std::filesystem::remove_all(entry.path());
    return dir;
}

}  // namespace bench_support
