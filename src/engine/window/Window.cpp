#include "engine/window/Window.h"

#include <cstdlib>

#include <dlfcn.h>
#include <link.h>
#include <stdexcept>

#include <SDL.h>
#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

#include "engine/render/gl/GlObjects.h"
#include "engine/render/gl/RenderTarget.h"

namespace engine {

namespace {

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// Video with the chosen driver; off screen it is always SDL's offscreen driver, whatever the environment says.
bool InitVideo(bool offscreen) {
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// The GL driver (Mesa, LLVM) stays loaded for the life of the process: loading
// it again for every window costs start-up time, and unloading it strands
// its global allocations (leak checkers then report them).
void KeepDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name)
                if (void* handle = dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
            return 0;
        },
        nullptr);
}

}  // namespace

Window::Window(const WindowOptions& options) : offscreen_(options.headless || !HasDisplay()) {
    if (!options.headless && offscreen_) spdlog::info("no display: drawing off screen");
    if (!InitVideo(offscreen_)) {
        if (offscreen_) throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
        spdlog::warn("no window ({}): drawing off screen", SDL_GetError());
        offscreen_ = true;
        if (!InitVideo(true)) throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the renderer draws into its own target with depth

    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string error = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot create an OpenGL 3.3 core context: " + error);
    }
    contextLife_ = gl::ContextLife::Begin();
    KeepDriverLoaded();
    if (!offscreen_) {
        SDL_GL_SetSwapInterval(1);
        if (options.fullscreen) ToggleFullscreen();
    }
    spdlog::info("{} {}x{}: {} ({})", offscreen_ ? "off-screen picture" : "window", options.width, options.height,
                 reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                 reinterpret_cast<const char*>(glGetString(GL_VERSION)));
}

Window::~Window() {
    contextLife_.reset();  // GL objects still alive now know their names went with the context
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last SDL user also ends SDL's own helpers (its D-Bus connection).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void Window::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

float Window::pixelScale() const {
    int drawable = 0, logical = 0, unused = 0;
    SDL_GL_GetDrawableSize(window_, &drawable, &unused);
    SDL_GetWindowSize(window_, &logical, &unused);
    return logical > 0 ? static_cast<float>(drawable) / static_cast<float>(logical) : 1.0f;
}

void Window::Size(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

void Window::ToggleFullscreen() {
    if (offscreen_) return;
    fullscreen_ = !fullscreen_;
    if (SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        spdlog::warn("fullscreen switch failed: {}", SDL_GetError());
        fullscreen_ = !fullscreen_;
    }
}

void Window::Present(const gl::RenderTarget& frame) {
    if (offscreen_) {
        // Nobody shows it, but the driver may leave the drawing to whoever reads it: waiting here puts
        // the frame's whole cost in the frame's own time.
        glFinish();
        return;
    }
    int width = 0, height = 0;
    DrawableSize(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, frame.width(), frame.height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
