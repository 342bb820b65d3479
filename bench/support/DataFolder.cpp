#include "DataFolder.h"

namespace bench_support {

std::filesystem::path DataFolderWithoutProgress(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(dir);
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename() != "cache") std::filesystem::remove_all(entry.path());
    return dir;
}

}  // namespace bench_support
