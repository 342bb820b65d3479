#include "support/Scratch.h"

#include <cstdlib>
#include <fstream>
#include <memory>

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace fuzz {

const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        char name[] = "/tmp/stuntbike-fuzz-XXXXXX";
        if (!mkdtemp(name)) std::abort();
        return std::filesystem::path(name);
    }();
    return folder;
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
