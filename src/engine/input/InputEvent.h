#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// A raw input happening, from the window, a gamepad or an input script.
// Keys use SDL's key names ("Left", "Right", "Up", "Down", "Escape", "Space",
// "P", "Q", "E", "F11", "Return"). Pointer 0 is the mouse; touches are 1, 2, ...
// Positions are window pixels, origin top-left. Pointer events of the mouse
// are its left button unless `key` names "Right" or "Middle"; a move of the
// mouse with no button held is a PointerMove of pointer 0.
struct InputEvent {
    enum class Type { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Wheel, Tilt };
    Type type = Type::KeyDown;
    std::string key;
    int pointer = 0;
    Vector2 position;
    float value = 0.0f;  // wheel steps, or tilt in [-1, 1]
};

// Producers push from anywhere; the input system drains once per frame.
class InputEvents {
public:
    static void Push(InputEvent event);
    static std::vector<InputEvent> Drain();

private:
    static std::mutex mutex_;
    static std::vector<InputEvent> queue_;
};

}  // namespace engine
