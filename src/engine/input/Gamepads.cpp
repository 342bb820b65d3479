#include "engine/input/Gamepads.h"

#include <algorithm>
#include <array>

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "engine/input/InputEvent.h"

namespace engine {

namespace {

// Sticks rest a little off centre; inside this share of the range they read 0.
constexpr float kStickDeadZone = 0.2f;
// An axis presses its key past half way and lets go below a third, so a resting finger does not chatter.
constexpr float kAxisPress = 0.5f;
constexpr float kAxisRelease = 0.35f;

// Four names a row, as SDL numbers the buttons.
// clang-format off
constexpr std::array<std::string_view, 20> kKeyNames = {
    "Pad A",          "Pad B",           "Pad X",           "Pad Y",
    "Pad Back",       "Pad Start",       "Pad Left Shoulder", "Pad Right Shoulder",
    "Pad Left Stick", "Pad Right Stick", "Pad Up",          "Pad Down",
    "Pad Left",       "Pad Right",       "Pad Left Trigger", "Pad Right Trigger",
    "Pad Stick Left", "Pad Stick Right", "Pad Stick Up",    "Pad Stick Down",
};
// clang-format on

const char* KeyOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "Pad A";
        case SDL_CONTROLLER_BUTTON_B: return "Pad B";
        case SDL_CONTROLLER_BUTTON_X: return "Pad X";
        case SDL_CONTROLLER_BUTTON_Y: return "Pad Y";
        case SDL_CONTROLLER_BUTTON_BACK: return "Pad Back";
        case SDL_CONTROLLER_BUTTON_START: return "Pad Start";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "Pad Left Shoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "Pad Right Shoulder";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "Pad Left Stick";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "Pad Right Stick";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Pad Up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Pad Down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "Pad Left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "Pad Right";
        default: return nullptr;
    }
}

float StickValue(Sint16 raw) {
    const float value = static_cast<float>(raw) / 32767.0f;
    if (value > -kStickDeadZone && value < kStickDeadZone) return 0.0f;
    return value < -1.0f ? -1.0f : value;
}

void PushKey(std::string_view key, bool down) {
    InputEvent input;
    input.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    input.key = key;
    InputEvents::Push(std::move(input));
}

}  // namespace

Gamepads::Gamepads() = default;
Gamepads::~Gamepads() = default;

void Gamepads::Close::operator()(_SDL_GameController* controller) const { SDL_GameControllerClose(controller); }

std::span<const std::string_view> Gamepads::KeyNames() { return kKeyNames; }

bool Gamepads::IsPadKey(std::string_view name) {
    return std::find(kKeyNames.begin(), kKeyNames.end(), name) != kKeyNames.end();
}

void Gamepads::SetHeld(std::string_view key, bool held) {
    auto it = held_.find(key);
    const bool was = it != held_.end() && it->second;
    if (was == held) return;
    held_[std::string(key)] = held;
    PushKey(key, held);
}

void Gamepads::Axis(int axis, float value) {
    auto pair = [&](std::string_view negative, std::string_view positive) {
        const auto judge = [&](std::string_view key, float amount) {
            auto it = held_.find(key);
            const bool was = it != held_.end() && it->second;
            SetHeld(key, was ? amount > kAxisRelease : amount > kAxisPress);
        };
        if (!negative.empty()) judge(negative, -value);
        judge(positive, value);
    };
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: pair("Pad Stick Left", "Pad Stick Right"); break;
        case SDL_CONTROLLER_AXIS_LEFTY: pair("Pad Stick Up", "Pad Stick Down"); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: pair("", "Pad Left Trigger"); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: pair("", "Pad Right Trigger"); break;
        default: break;
    }
}

bool Gamepads::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                spdlog::info("gamepad connected: {}", SDL_GameControllerName(controller));
                open_.emplace_back(controller);
            } else {
                spdlog::warn("gamepad {} could not be opened: {}", event.cdevice.which, SDL_GetError());
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            const auto before = open_.size();
            std::erase_if(open_, [&](const auto& controller) {
                return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get())) == event.cdevice.which;
            });
            if (open_.size() != before) spdlog::info("gamepad disconnected");
            // Whatever the pad held is let go, or a pulled cable would hold the throttle open.
            for (auto& [key, held] : held_)
                if (held) {
                    held = false;
                    PushKey(key, false);
                }
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const char* key = KeyOf(event.cbutton.button)) SetHeld(key, event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            const float value = static_cast<float>(event.caxis.value) / 32767.0f;
            Axis(event.caxis.axis, value);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                InputEvent input;
                input.type = InputEvent::Type::Tilt;
                input.value = StickValue(event.caxis.value);
                InputEvents::Push(std::move(input));
            }
            return true;
        }
        default: return false;
    }
}

}  // namespace engine
