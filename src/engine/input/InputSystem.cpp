#include "engine/input/InputSystem.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/platform/Screen.h"

namespace engine {

TiltSource TiltSourceFrom(const SettingsReader& settings) {
    const std::string name = settings.Choice("tiltSource", "auto", {"auto", "keys", "wheel", "device"});
    if (name == "keys") return TiltSource::Keys;
    if (name == "wheel") return TiltSource::Wheel;
    if (name == "device") return TiltSource::Device;
    return TiltSource::Auto;
}

InputSystem& InputSystem::Of(Application& app) {
    if (auto* existing = app.GetSystem<InputSystem>()) return *existing;
    return app.AddSystem(std::make_unique<InputSystem>(TiltSourceFrom(SettingsOf(app.options().settings))));
}

void InputSystem::BeginFrame() {
    state_.BeginFrame();
    Application& app = Application::current();
    if (player_) player_->Feed(app.time().realtime, state_, app, findTarget_);
    for (const InputEvent& event : InputEvents::Drain()) state_.Apply(event, Screen::height());
}

}  // namespace engine
