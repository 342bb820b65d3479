#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// A tenth per wheel step: a few steps pass the game's lean threshold.
constexpr float kWheelTiltStep = 0.1f;

// Key names are ASCII.
char LowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return LowerChar(x) == LowerChar(y); });
}

// The phone's back key and a gamepad's B are Escape, as on every other platform.
std::string_view KeyName(std::string_view name) {
    return EqualIgnoringCase(name, "ac back") || EqualIgnoringCase(name, "pad b") ? "escape" : name;
}

std::string Lower(std::string_view text) {
    std::string out(KeyName(text));
    for (char& c : out) c = LowerChar(c);
    return out;
}

int MouseButtonOf(const InputEvent& event) {
    const std::string name = Lower(event.key);
    if (name == "right") return 1;
    if (name == "middle") return 2;
    return 0;
}

}  // namespace

size_t InputState::KeyNameHash::operator()(std::string_view name) const {
    size_t hash = 14695981039346656037ull;  // FNV-1a
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(LowerChar(c))) * 1099511628211ull;
    return hash;
}

bool InputState::KeyNameEqual::operator()(std::string_view a, std::string_view b) const {
    return EqualIgnoringCase(a, b);
}

void InputState::Button::Set(bool nowHeld) {
    if (nowHeld == held) return;
    held = nowHeld;
    (nowHeld ? down : up) = true;
}

void InputState::BeginFrame() {
    keysPressed_.clear();
    for (auto& [name, button] : keys_) button.down = button.up = false;
    for (auto& button : mouseButtons_) button.down = button.up = false;
    primary_.down = primary_.up = false;
    pointerDelta_ = mouseDelta_ = Vector2::zero();
    wheelDelta_ = 0.0f;
    // Fingers lifted last frame are gone; the others stand still until they move.
    for (size_t i = touches_.size(); i-- > 0;)
        if (touches_[i].phase == TouchPhase::Ended) {
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            touchPointers_.erase(touchPointers_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero();
    }
    changed_.clear();
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (const auto& [identity, event] : waiting) Process(event);
}

void InputState::Apply(const InputEvent& event, int screenHeight) {
    InputEvent flipped = event;
    flipped.position.y = static_cast<float>(screenHeight) - event.position.y;
    Process(flipped);
}

std::string InputState::Identity(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::KeyUp: return "key " + Lower(event.key);
        case InputEvent::Type::PointerDown:
        case InputEvent::Type::PointerUp:
            return event.pointer == 0 ? "mouse " + std::to_string(MouseButtonOf(event))
                                      : "touch " + std::to_string(event.pointer);
        case InputEvent::Type::PointerMove:
            // The mouse may always move; a finger's moves keep their place behind its waiting presses.
            return event.pointer == 0 ? std::string() : "touch " + std::to_string(event.pointer);
        default: return {};
    }
}

bool InputState::IsTransition(const InputEvent& event) {
    using T = InputEvent::Type;
    return event.type == T::KeyDown || event.type == T::KeyUp || event.type == T::PointerDown ||
           event.type == T::PointerUp;
}

void InputState::Process(const InputEvent& event) {
    const std::string identity = Identity(event);
    if (!identity.empty()) {
        const bool queued =
            std::any_of(waiting_.begin(), waiting_.end(), [&](const auto& w) { return w.first == identity; });
        if (queued || (IsTransition(event) && changed_.contains(identity))) {
            waiting_.emplace_back(identity, event);
            return;
        }
    }
    bool changed = false;
    switch (event.type) {
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::KeyUp:
            changed = ProcessKey(event);
            if (event.type == InputEvent::Type::KeyDown) lastPressWasTouch_ = false;
            break;
        case InputEvent::Type::PointerDown:
        case InputEvent::Type::PointerMove:
        case InputEvent::Type::PointerUp:
            changed = event.pointer == 0 ? ProcessMouse(event) : ProcessTouch(event);
            if (event.type == InputEvent::Type::PointerDown && event.pointer != 0) lastPressWasTouch_ = true;
            break;
        case InputEvent::Type::Wheel:
            wheelDelta_ += event.value;
            wheelTilt_ = Mathf::Clamp(wheelTilt_ + event.value * kWheelTiltStep, -1.0f, 1.0f);
            break;
        case InputEvent::Type::Tilt: deviceTilt_ = Mathf::Clamp(event.value, -1.0f, 1.0f); break;
    }
    if (changed) changed_.insert(identity);
}

bool InputState::ProcessKey(const InputEvent& event) {
    Button& button = keys_[std::string(KeyName(event.key))];
    const bool was = button.held;
    button.Set(event.type == InputEvent::Type::KeyDown);
    if (button.held && !was) keysPressed_.push_back(event.key);
    if (was != button.held) keyStamp_ = ++lastKeyStamp_;
    return was != button.held;
}

bool InputState::ProcessMouse(const InputEvent& event) {
    MoveMouse(event.position);
    if (event.type == InputEvent::Type::PointerMove) return false;
    const int index = MouseButtonOf(event);
    Button& button = mouseButtons_[index];
    const bool was = button.held;
    button.Set(event.type == InputEvent::Type::PointerDown);
    if (index == 0) UpdatePrimaryButton();
    return was != button.held;
}

void InputState::MoveMouse(Vector2 position) {
    // The first position seen is where the mouse was all along, not a jump.
    if (!mouseSeen_) pointerPosition_ = position;
    if (!mouseSeen_ && primaryFinger_ < 0) mousePosition_ = position;
    mouseSeen_ = true;
    pointerDelta_ += position - pointerPosition_;
    pointerPosition_ = position;
    if (primaryFinger_ < 0) {
        mouseDelta_ += position - mousePosition_;
        mousePosition_ = position;
    }
}

int InputState::FindFinger(int pointer) const {
    for (size_t i = 0; i < touchPointers_.size(); ++i)
        if (touchPointers_[i] == pointer && touches_[i].phase != TouchPhase::Ended) return static_cast<int>(i);
    return -1;
}

void InputState::MoveFinger(int index, Vector2 position) {
    Touch& touch = touches_[static_cast<size_t>(index)];
    const Vector2 delta = position - touch.position;
    touch.deltaPosition += delta;
    touch.position = position;
    if (touch.phase != TouchPhase::Began && delta != Vector2::zero()) touch.phase = TouchPhase::Moved;
    if (touchPointers_[static_cast<size_t>(index)] == primaryFinger_) {
        mouseDelta_ += delta;
        mousePosition_ = position;
    }
}

bool InputState::ProcessTouch(const InputEvent& event) {
    const int index = FindFinger(event.pointer);
    switch (event.type) {
        case InputEvent::Type::PointerDown:
            if (index >= 0) {
                MoveFinger(index, event.position);
                return false;
            }
            touches_.push_back({event.pointer - 1, event.position, Vector2::zero(), TouchPhase::Began});
            touchPointers_.push_back(event.pointer);
            // The first finger down stands in for the mouse, as game code written for phones expects.
            if (primaryFinger_ < 0) {
                primaryFinger_ = event.pointer;
                mousePosition_ = event.position;
                UpdatePrimaryButton();
            }
            return true;
        case InputEvent::Type::PointerMove:
            if (index >= 0) MoveFinger(index, event.position);
            return false;
        default:
            if (index < 0) return false;
            MoveFinger(index, event.position);
            touches_[static_cast<size_t>(index)].phase = TouchPhase::Ended;
            if (primaryFinger_ == event.pointer) {
                primaryFinger_ = -1;
                UpdatePrimaryButton();
            }
            return true;
    }
}

void InputState::UpdatePrimaryButton() { primary_.Set(mouseButtons_[0].held || primaryFinger_ >= 0); }

const InputState::Button* InputState::KeyButton(std::string_view name) const {
    auto it = keys_.find(KeyName(name));
    return it == keys_.end() ? nullptr : &it->second;
}

bool InputState::key(std::string_view name) const {
    const Button* b = KeyButton(name);
    return b && b->held;
}

bool InputState::keyDown(std::string_view name) const {
    const Button* b = KeyButton(name);
    return b && b->down;
}

bool InputState::keyUp(std::string_view name) const {
    const Button* b = KeyButton(name);
    return b && b->up;
}

bool InputState::anyKey() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const auto& k) { return k.second.held; }) ||
           std::any_of(std::begin(mouseButtons_), std::end(mouseButtons_), [](const Button& b) { return b.held; });
}

const InputState::Button* InputState::MouseButton(int button) const {
    if (button == 0) return &primary_;
    if (button == 1 || button == 2) return &mouseButtons_[button];
    return nullptr;
}

bool InputState::mouseButton(int button) const {
    const Button* b = MouseButton(button);
    return b && b->held;
}

bool InputState::mouseButtonDown(int button) const {
    const Button* b = MouseButton(button);
    return b && b->down;
}

bool InputState::mouseButtonUp(int button) const {
    const Button* b = MouseButton(button);
    return b && b->up;
}

std::vector<PointerSample> InputState::pointers() const {
    std::vector<PointerSample> out;
    out.reserve(touches_.size() + 1);
    const Button& left = mouseButtons_[0];
    out.push_back({0, pointerPosition_, pointerDelta_, left.held, left.down, left.up});
    for (size_t i = 0; i < touches_.size(); ++i) {
        const Touch& t = touches_[i];
        out.push_back({touchPointers_[i], t.position, t.deltaPosition, t.phase != TouchPhase::Ended,
                       t.phase == TouchPhase::Began, t.phase == TouchPhase::Ended});
    }
    return out;
}

float InputState::tilt() const {
    const bool back = key("q"), forward = key("e");
    const float keys = (forward ? 1.0f : 0.0f) - (back ? 1.0f : 0.0f);
    switch (tiltSource_) {
        case TiltSource::Keys: return keys;
        case TiltSource::Wheel: return wheelTilt_;
        case TiltSource::Device: return deviceTilt_;
        case TiltSource::Auto: break;
    }
    if (back || forward) return keys;
    return deviceTilt_ != 0.0f ? deviceTilt_ : wheelTilt_;
}

}  // namespace engine
