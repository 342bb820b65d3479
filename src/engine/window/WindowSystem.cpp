#include "engine/window/WindowSystem.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/input/Gamepads.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/platform/UserSettings.h"
#include "engine/render/Renderer.h"

namespace engine {

WindowSystem::WindowSystem(Application& app, const WindowOptions& options) : app_(app), options_(options) {
    Screen::SetSize(options.width, options.height);
    if (options.headless) {
        Renderer::SetOpener([this]() -> Renderer& { return renderer(); });
        return;
    }
    Open();
    if (!window_->offscreen() && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        gamepads_ = std::make_unique<Gamepads>();
    if (!window_->offscreen()) InputSystem::Of(app).state().SetTouchScreen(SDL_GetNumTouchDevices() > 0);
}

void WindowSystem::Open() {
    window_ = std::make_unique<Window>(options_);
    if (!window_->offscreen()) {
        int width = 0, height = 0;
        window_->DrawableSize(width, height);
        Screen::SetSize(width, height);
    }
    renderer_ = std::make_unique<Renderer>(app_.options().contentDir);
}

Window& WindowSystem::window() {
    if (!window_) Open();
    return *window_;
}

Renderer& WindowSystem::renderer() {
    if (!renderer_) Open();
    return *renderer_;
}

WindowSystem::~WindowSystem() {
    RememberSize();
    if (options_.headless) Renderer::SetOpener({});
    if (gamepads_) {
        gamepads_.reset();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void WindowSystem::AddSdlListener(std::function<void(const SDL_Event&)> listener) {
    listeners_.push_back(std::move(listener));
}

void WindowSystem::BeginFrame() {
    if (!window_) return;  // headless and nothing drawn yet: no events to read
    int width = Screen::width(), height = Screen::height();
    if (!window_->offscreen()) window_->DrawableSize(width, height);
    Screen::SetSize(width, height);
    const float scale = window_->pixelScale();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        translator_.Translate(event, scale, width, height, *this);
        if (gamepads_) gamepads_->Handle(event);
        for (auto& listener : listeners_) listener(event);
    }
}

void WindowSystem::EndFrame() {
    if (!drawing_) return;
    renderer().DrawFrame(Screen::width(), Screen::height());
    window_->Present(renderer_->frame());
}

void WindowSystem::Input(InputEvent event) { InputEvents::Push(std::move(event)); }
void WindowSystem::Focus(bool hasFocus) { app_.SetFocus(hasFocus); }
void WindowSystem::Pause(bool paused) { app_.SetPaused(paused); }
void WindowSystem::Close() { app_.Quit(); }
void WindowSystem::ToggleFullscreen() {
    if (!window_) return;  // headless and nothing drawn yet: no window to switch
    RememberSize();        // the size to come back to
    window_->ToggleFullscreen();
    UserSettings::Of(app_).Set("window.fullscreen", window_->fullscreen());
}

void WindowSystem::RememberSize() {
    if (!window_ || window_->offscreen() || window_->fullscreen()) return;
    int width = 0, height = 0;
    window_->Size(width, height);
    if (width <= 0 || height <= 0) return;
    UserSettings& settings = UserSettings::Of(app_);
    const nlohmann::json& shown = settings.values();
    if (shown.value("/window/width"_json_pointer, 0) == width &&
        shown.value("/window/height"_json_pointer, 0) == height)
        return;
    settings.Set("window.width", width);
    settings.Set("window.height", height);
}

}  // namespace engine
