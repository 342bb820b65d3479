#include "support/Scratch.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace fuzz {

namespace {

struct OwnFolder {
    std::filesystem::path path;
    ~OwnFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

const std::filesystem::path& ScratchFolder() {
    // In memory where there is such a folder: millions of small writes, and a full disk is no finding.
    static const OwnFolder folder = [] {
        std::string name = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        name += "/stuntbike-fuzz-XXXXXX";
        if (!mkdtemp(name.data())) std::abort();
        return OwnFolder{name};
    }();
    return folder.path;
}

void WriteFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.flush()) std::abort();
}

engine::Application& QuietApplication() {
    static const std::unique_ptr<engine::Application> app = [] {
        spdlog::set_level(spdlog::level::off);
        engine::Debug::SetEnabled(false);
        engine::AppOptions options;
        options.contentDir = ScratchFolder();
        options.dataDir = ScratchFolder();
        return std::make_unique<engine::Application>(options);
    }();
    return *app;
}

}  // namespace fuzz
