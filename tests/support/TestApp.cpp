#include "support/TestApp.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace testing_support {

TempDir::TempDir() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("stuntbike-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::Write(const std::string& relative, const std::string& text) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::filesystem::path RepoContent() {
    if (const char* env = std::getenv("STUNTBIKE_CONTENT"); env && *env) return env;
    return STUNTBIKE_CONTENT_DIR;
}

TestApp::TestApp(std::filesystem::path contentDir, nlohmann::json settings) {
    engine::AppOptions options;
    options.settings = std::move(settings);
    options.contentDir = contentDir.empty() ? content.path() : contentDir;
    options.dataDir = data.path();
    app = std::make_unique<engine::Application>(options);
}

}  // namespace testing_support
