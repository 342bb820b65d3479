#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

namespace gl {
class RenderTarget;
}

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // No window: the same GL renderer draws off screen (SDL's offscreen driver).
    bool headless = false;
};

// The SDL window and its OpenGL 3.3 core context. Without a display (or when
// headless) it is an invisible off-screen surface; the context works the same.
// Throws std::runtime_error when no GL 3.3 context can be made.
class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool offscreen() const { return offscreen_; }
    // Pixels of the picture, which differ from window units on high-DPI screens.
    void DrawableSize(int& width, int& height) const;
    // Drawable pixels per window unit.
    float pixelScale() const;
    void ToggleFullscreen();
    // The window's size in window units, as a player left it (not its fullscreen size).
    void Size(int& width, int& height) const;
    bool fullscreen() const { return fullscreen_; }
    // Shows the finished frame (scaled to the window) and swaps buffers; off screen, waits until it is drawn.
    void Present(const gl::RenderTarget& frame);

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::shared_ptr<void> contextLife_;
    bool offscreen_ = false;
    bool fullscreen_ = false;
};

}  // namespace engine
