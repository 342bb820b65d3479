#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/input/InputBindings.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

// The common engines' mouse sensitivity: a tenth of a unit per pixel.
constexpr float kMouseAxisScale = 0.1f;

const InputState& state() { return InputSystem::Of(Application::current()).state(); }

float KeyAxis(const InputState& s, std::string_view negative, std::string_view negativeAlt, std::string_view positive,
              std::string_view positiveAlt) {
    const bool minus = s.key(negative) || s.key(negativeAlt);
    const bool plus = s.key(positive) || s.key(positiveAlt);
    return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f);
}

}  // namespace

bool Input::GetKey(std::string_view name) { return state().key(name); }
bool Input::GetKeyDown(std::string_view name) { return state().keyDown(name); }
bool Input::GetKeyUp(std::string_view name) { return state().keyUp(name); }
bool Input::GetBackKeyDown() {
    return state().keyDown("Escape") && !InputBindings::Of(Application::current()).capturing();
}
const std::vector<std::string>& Input::keysPressed() { return state().keysPressed(); }
bool Input::touchInUse() { return state().touchInUse(); }
bool Input::anyKey() { return state().anyKey(); }
uint64_t Input::keyStamp() { return state().keyStamp(); }

bool Input::GetMouseButton(int button) { return state().mouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return state().mouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return state().mouseButtonUp(button); }
Vector3 Input::mousePosition() { return state().mousePosition(); }
Vector2 Input::mouseScrollDelta() { return {0.0f, state().wheelDelta()}; }

int Input::touchCount() { return static_cast<int>(state().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = state().touches();
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("no touch " + std::to_string(index) + " (touchCount is " +
                                std::to_string(touches.size()) + ")");
    return touches[static_cast<size_t>(index)];
}

float Input::GetAxis(std::string_view name) {
    const InputState& s = state();
    if (name == "Mouse X") return s.mouseDelta().x * kMouseAxisScale;
    if (name == "Mouse Y") return s.mouseDelta().y * kMouseAxisScale;
    if (name == "Mouse ScrollWheel") return s.wheelDelta() * kMouseAxisScale;
    if (name == "Horizontal") return KeyAxis(s, "Left", "A", "Right", "D");
    if (name == "Vertical") return KeyAxis(s, "Down", "S", "Up", "W");
    throw std::invalid_argument("no input axis named \"" + std::string(name) + "\"");
}

Vector3 Input::acceleration() { return {state().tilt(), 0.0f, 0.0f}; }

}  // namespace engine
