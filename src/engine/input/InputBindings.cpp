#include "engine/input/InputBindings.h"

#include <algorithm>
#include <memory>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/platform/UserSettings.h"

namespace engine {

namespace {

const char* DeviceKey(InputDevice device) { return device == InputDevice::Keyboard ? "keys" : "pad"; }

BindingTable TableFrom(const SettingsReader& table, InputDevice device) {
    BindingTable out;
    for (const std::string& action : table.Keys()) {
        std::vector<std::string> names = table.TextList(action);
        if (names.size() > kBindingSlots) table.Fail(action, "expected at most two key names");
        for (const std::string& name : names) {
            const bool known = device == InputDevice::Gamepad
                                   ? Gamepads::IsPadKey(name)
                                   : !Gamepads::IsPadKey(name) && SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN;
            if (!known)
                table.Fail(action, device == InputDevice::Gamepad ? "expected gamepad names (\"Pad A\", ...)"
                                                                  : "expected keyboard key names (\"Up\", \"W\", ...)");
        }
        out.emplace(action, std::move(names));
    }
    return out;
}

}  // namespace

Bindings BindingsFrom(const SettingsReader& controls) {
    Bindings bindings{TableFrom(controls.Object("keys"), InputDevice::Keyboard),
                      TableFrom(controls.Object("pad"), InputDevice::Gamepad)};
    controls.RejectUnknownKeys();
    return bindings;
}

InputBindings& InputBindings::Of(Application& app) {
    if (auto* existing = app.GetSystem<InputBindings>()) return *existing;
    return app.AddSystem(std::make_unique<InputBindings>(app));
}

bool InputBindings::capturing() const { return capturing_ || captureEndedFrame_ == app_.time().frameCount; }

void InputBindings::SetCapturing(bool capturing) {
    if (capturing_ && !capturing) captureEndedFrame_ = app_.time().frameCount;
    capturing_ = capturing;
}

InputDevice InputBindings::DeviceOf(std::string_view key) {
    return Gamepads::IsPadKey(key) ? InputDevice::Gamepad : InputDevice::Keyboard;
}

const Bindings& InputBindings::Current() const {
    const UserSettings& settings = UserSettings::Of(app_);
    if (revision_ != settings.revision()) {
        bindings_ = BindingsFrom(SettingsReader(settings.values(), "settings").Object("controls"));
        revision_ = settings.revision();
    }
    return bindings_;
}

const std::vector<std::string>& InputBindings::Names(std::string_view action, InputDevice device) const {
    static const std::vector<std::string> none;
    const BindingTable& table = Current().Of(device);
    auto it = table.find(action);
    return it == table.end() ? none : it->second;
}

int InputBindings::revision() const { return UserSettings::Of(app_).revision(); }

bool InputBindings::Held(std::string_view action) const {
    for (InputDevice device : {InputDevice::Keyboard, InputDevice::Gamepad})
        for (const std::string& key : Names(action, device))
            if (Input::GetKey(key)) return true;
    return false;
}

std::vector<std::string> InputBindings::ActionsBoundTo(std::string_view key, std::string_view except) const {
    std::vector<std::string> actions;
    for (const auto& [action, names] : Current().Of(DeviceOf(key)))
        if (action != except && std::find(names.begin(), names.end(), key) != names.end()) actions.push_back(action);
    return actions;
}

void InputBindings::Bind(std::string_view action, size_t slot, const std::string& key) {
    const InputDevice device = DeviceOf(key);
    std::vector<std::string> names = Names(action, device);
    std::erase(names, key);  // one key once per action
    if (slot < names.size())
        names[slot] = key;
    else
        names.push_back(key);
    UserSettings::Of(app_).Set(std::string("controls.") + DeviceKey(device) + "." + std::string(action), names);
}

void InputBindings::ResetToDefaults() { UserSettings::Of(app_).Reset("controls"); }

}  // namespace engine
