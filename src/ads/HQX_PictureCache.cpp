#include "ads/HQX_PictureCache.h"

#include <fstream>
#include <string>
#include <system_error>

#include <spdlog/spdlog.h>
#include "ads/HQX_Links.h"
#include "engine/core/Application.h"

namespace game {

namespace {

// What a log line may show of an id from outside: printable characters, and not too many.
std::string Printable(std::string_view text) {
    std::string shown(text.substr(0, 64));
    for (char& c : shown)
        if (c < 0x20 || c > 0x7e) c = '?';
    return text.size() > shown.size() ? shown + "..." : shown;
}

bool WriteWhole(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path partial = file;
    partial += ".partial";
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);  // the cache folder may not exist yet
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return false;
    }
    std::filesystem::rename(partial, file, error);
    if (error) std::filesystem::remove(partial, error);
    return !error;
}

}  // namespace

bool HQX_PictureCache::Accepts(std::string_view package) {
    if (IsPlainPackageName(package)) return true;
    spdlog::warn("house ads: refused package id \"{}\" (not a plain package name)", Printable(package));
    return false;
}

std::optional<std::filesystem::path> HQX_PictureCache::File(std::string_view package, std::string_view key) {
    if (!Accepts(package)) return std::nullopt;
    std::string name(package);
    name.append(key).append(".png");
    const engine::AppOptions& options = engine::Application::current().options();
    return (options.cacheDir.empty() ? options.dataDir : options.cacheDir) / name;
}

engine::net::Download HQX_PictureCache::Fetch(std::string_view link) {
    return engine::net::Download::Get(Get_link(link).value_or(""));
}

std::shared_ptr<engine::Image> HQX_PictureCache::Store(const std::filesystem::path& file,
                                                       const std::vector<std::uint8_t>& bytes) {
    std::shared_ptr<engine::Image> picture;
    try {
        picture = std::make_shared<engine::Image>(engine::Image::Decode(bytes));
    } catch (const engine::ImageError& error) {
        spdlog::warn("house ads: downloaded picture for {} refused: {}", file.filename().string(), error.what());
        return nullptr;
    }
    // The cache files are named .png: a JPEG is kept as the PNG of its pixels.
    const bool png = engine::Image::Sniff(bytes) == engine::PictureFormat::Png;
    if (!WriteWhole(file, png ? bytes : picture->EncodePng()))
        spdlog::warn("house ads: cannot write {}", file.string());
    return picture;
}

std::shared_ptr<engine::Image> HQX_PictureCache::Cached(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return nullptr;
    try {
        return std::make_shared<engine::Image>(engine::Image::Load(file));
    } catch (const engine::ImageError& decodeError) {
        spdlog::warn("house ads: cached picture dropped, to be fetched again: {}", decodeError.what());
        std::filesystem::remove(file, error);
        return nullptr;
    }
}

}  // namespace game
