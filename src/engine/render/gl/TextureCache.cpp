#include "engine/render/gl/TextureCache.h"

#include <spdlog/spdlog.h>

namespace engine::gl {

namespace {

Texture Upload(const Image& image, bool repeatAndMipmaps) {
    Texture texture = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, texture.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    const GLint wrap = repeatAndMipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (repeatAndMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return texture;
}

}  // namespace

TextureCache::TextureCache(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {
    Image pixel(1, 1);
    pixel.rgba = {255, 255, 255, 255};
    white_ = Upload(pixel, false);
}

GLuint TextureCache::Content(const std::string& path) {
    if (path.empty()) return white();
    auto [it, added] = content_.try_emplace(path);
    if (added) {
        try {
            it->second = Upload(Image::Load(contentDir_ / path), true);
        } catch (const ImageError& e) {
            spdlog::error("texture {}: {}", path, e.what());
        }
    }
    return it->second ? it->second.get() : white();
}

GLuint TextureCache::Overlay(const std::shared_ptr<const Image>& image, unsigned revision) {
    if (!image || image->width <= 0 || image->height <= 0) return white();
    OverlayEntry& entry = overlays_[image.get()];
    // A different image at a reused address shows as an expired (or other) owner.
    const bool sameImage = entry.texture && entry.image.lock() == image;
    if (sameImage && revision <= entry.revision) return entry.texture.get();
    if (entry.texture) retired_.push_back(std::move(entry.texture));
    entry.texture = Upload(*image, false);
    entry.revision = revision;
    entry.image = image;
    return entry.texture.get();
}

void TextureCache::PruneOverlays() {
    std::erase_if(overlays_, [](const auto& item) { return item.second.image.expired(); });
}

}  // namespace engine::gl
