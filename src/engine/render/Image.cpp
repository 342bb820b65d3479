#include "engine/render/Image.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>

#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> signature) {
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

}  // namespace

PictureFormat Image::Sniff(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'})) return PictureFormat::Png;
    if (StartsWith(bytes, {0xff, 0xd8, 0xff})) return PictureFormat::Jpeg;
    return PictureFormat::Other;
}

Image Image::Decode(std::span<const std::uint8_t> bytes) {
    // stb reads many more formats, some of whose headers (a top-down bitmap's negative height) slip
    // past any size check; pictures here are only ever PNG or JPEG.
    if (Sniff(bytes) == PictureFormat::Other) throw ImageError("not a readable picture: neither PNG nor JPEG");
    int w = 0, h = 0, channels = 0;
    // The header first: stb reads some headers whole that it cannot describe.
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels))
        throw ImageError(std::string("not a readable picture: ") + stbi_failure_reason());
    // A picture of no pixels is no picture.
    if (w <= 0 || h <= 0) throw ImageError("not a readable picture: no pixels");
    if (static_cast<long long>(w) * h > kMaxPixels)
        throw ImageError("not a readable picture: larger than " + std::to_string(kMaxPixels) + " pixels");
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4), stbi_image_free);
    if (!pixels) throw ImageError(std::string("not a readable picture: ") + stbi_failure_reason());
    Image image(w, h);
    std::copy_n(pixels.get(), image.rgba.size(), image.rgba.begin());
    return image;
}

Image Image::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ImageError("cannot open " + file.string());
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        return Decode(bytes);
    } catch (const ImageError& e) {
        throw ImageError(file.string() + ": " + e.what());
    }
}

std::vector<std::uint8_t> Image::EncodePng() const {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw ImageError("cannot encode an empty or malformed image");
    std::vector<std::uint8_t> out;
    auto append = [](void* context, void* data, int size) {
        auto& sink = *static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        sink.insert(sink.end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &out, width, height, 4, rgba.data(), width * 4))
        throw ImageError("PNG encoding failed");
    return out;
}

void Image::SavePng(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> bytes = EncodePng();
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out ||
            !out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())) ||
            !out.flush())
            throw ImageError("cannot write " + file.string());
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) {
        std::filesystem::remove(partial, error);
        throw ImageError("cannot write " + file.string());
    }
}

}  // namespace engine
