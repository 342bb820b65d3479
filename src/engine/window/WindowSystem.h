#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/window/SdlEventTranslator.h"
#include "engine/window/Window.h"

namespace engine {

class Application;
class Gamepads;
class Renderer;

// The window (or the off-screen surface) and the renderer as one frame-loop
// service: at the start of a frame it turns SDL events into input and
// application notifications; at its end it draws every camera and overlay and
// shows the picture. Add it before any system that reads input. Headless, the
// surface and its GL context are made only when a frame is first drawn.
class WindowSystem : public System, private WindowEventSink {
public:
    WindowSystem(Application& app, const WindowOptions& options);
    ~WindowSystem() override;

    // Both open the surface and its context when headless has not needed them yet.
    Window& window();
    Renderer& renderer();
    // Whether the surface and its GL context exist (headless runs that draw nothing have none).
    bool opened() const { return window_ != nullptr; }

    // Other engine services (the gamepad) see every SDL event too.
    void AddSdlListener(std::function<void(const SDL_Event&)> listener);

    // Headless runs draw only the frames someone will look at (screenshots);
    // the simulation is the same either way.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    bool drawing() const { return drawing_; }

    void BeginFrame() override;
    void EndFrame() override;

private:
    void Open();
    void Input(InputEvent event) override;
    void Focus(bool hasFocus) override;
    void Pause(bool paused) override;
    void Close() override;
    void ToggleFullscreen() override;

    Application& app_;
    WindowOptions options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;  // after the window: its GL objects go before the context
    SdlEventTranslator translator_;
    std::unique_ptr<Gamepads> gamepads_;  // windowed runs only
    bool drawing_ = true;
    std::vector<std::function<void(const SDL_Event&)>> listeners_;
};

}  // namespace engine
