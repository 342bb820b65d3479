#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

namespace engine {

// A picture could not be decoded, encoded, read or written; the message says which and why.
struct ImageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class PictureFormat { Png, Jpeg, Other };

// Pixels in memory, RGBA8, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}
    std::uint8_t* pixel(int x, int y) {
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    }
    const std::uint8_t* pixel(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    }

    // Pictures come from downloads too: a few header bytes must not claim gigabytes.
    static constexpr long long kMaxPixels = 4096LL * 4096LL;

    // The format the bytes' signature names.
    static PictureFormat Sniff(std::span<const std::uint8_t> bytes);
    // A PNG or JPEG picture from bytes or a file, of at most kMaxPixels. Throws ImageError.
    static Image Decode(std::span<const std::uint8_t> bytes);
    static Image Load(const std::filesystem::path& file);
    // PNG bytes of this image. Throws ImageError for an empty image.
    std::vector<std::uint8_t> EncodePng() const;
    // Writes the PNG through a temporary file, so a failed write never leaves half a picture.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace engine
