#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/net/Download.h"
#include "engine/render/Image.h"

namespace game {

// House-ad pictures in the data folder: one PNG per promoted app and kind, named package id + key
// + ".png", kept as downloaded (a JPEG as the PNG of its pixels) and refreshed only once it no longer
// decodes.
class HQX_PictureCache {
public:
    // Whether a package id may name a cache file; a refused one is logged. Ids come from downloaded
    // documents and must never steer a path out of the folder.
    static bool Accepts(std::string_view package);

    // The cache file of a package, or nothing when Accepts refuses the id.
    static std::optional<std::filesystem::path> File(std::string_view package, std::string_view key);

    // Downloads the picture of a promotion link from its download address.
    static engine::net::Download Fetch(std::string_view link);

    // The cached picture of a file, or null when there is none; a file that no longer decodes is
    // removed, so that the picture is fetched again.
    static std::shared_ptr<engine::Image> Cached(const std::filesystem::path& file);

    // Checks that the downloaded bytes are a picture, then writes them as received, through a
    // temporary file so that a crash never leaves half a picture to be shown forever. Returns the
    // pixels, or null (with a warning) when the bytes are not a picture; a failed write only warns.
    static std::shared_ptr<engine::Image> Store(const std::filesystem::path& file,
                                                const std::vector<std::uint8_t>& bytes);
};

}  // namespace game
