#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/gl/GlObjects.h"

namespace engine::gl {

// GPU copies of pictures: content textures by path (loaded once; a missing or
// broken file is logged once and draws white) and overlay images by address,
// uploaded again when a newer revision of them is drawn.
class TextureCache {
public:
    explicit TextureCache(std::filesystem::path contentDir);

    GLuint white() const { return white_.get(); }
    GLuint Content(const std::string& path);
    // Images change in place, so the newest upload serves quads made at older
    // revisions too. A replaced texture lives until the next frame: quads of
    // this frame may still name it.
    GLuint Overlay(const std::shared_ptr<const Image>& image, unsigned revision);
    // Forgets overlay images that no longer exist.
    void PruneOverlays();
    // Call at the start of a frame's overlay drawing: frees the textures replaced a frame ago.
    void BeginFrame() { retired_.clear(); }

private:
    struct OverlayEntry {
        std::weak_ptr<const Image> image;
        unsigned revision = 0;
        Texture texture;
    };

    std::filesystem::path contentDir_;
    Texture white_;
    std::unordered_map<std::string, Texture> content_;
    std::unordered_map<const Image*, OverlayEntry> overlays_;
    std::vector<Texture> retired_;
};

}  // namespace engine::gl
