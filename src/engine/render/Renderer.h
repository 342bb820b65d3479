#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/render/Image.h"
#include "engine/render/RenderStats.h"

namespace engine {

class Camera;
namespace gl {
class RenderTarget;
}

// Draws the scene with the current GL context: every enabled camera (lowest
// depth first) into the screen picture or its target texture, then the screen
// overlays. The screen picture is an off-screen target of the screen's size;
// a window shows it, a headless run only reads it. One renderer is active at a time.
class Renderer {
public:
    explicit Renderer(std::filesystem::path contentDir);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The active renderer, made now by the opener when none exists yet; null without either.
    static Renderer* active();
    // How to make the renderer on demand (a headless window opens its context only when
    // something is drawn); an empty function removes it.
    static void SetOpener(std::function<Renderer&()> opener);

    // One frame at this size, in pixels.
    void DrawFrame(int width, int height);
    // This camera alone, now, into its target texture or the screen picture.
    void RenderCamera(Camera& camera);

    // The last frame, rows from the top, opaque.
    Image CaptureFrame() const;
    const gl::RenderTarget& frame() const;
    const RenderStats& stats() const { return stats_; }

private:
    struct Passes;
    void DrawCamera(Camera& camera, gl::RenderTarget& target);

    std::unique_ptr<Passes> passes_;
    std::unique_ptr<gl::RenderTarget> frame_;
    RenderStats stats_;
};

}  // namespace engine
