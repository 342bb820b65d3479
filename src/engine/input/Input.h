#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/math/Vector3.h"

namespace engine {

// What game code reads of the player's input this frame. Positions are pixels
// with the origin at the bottom left of the window, y up.
class Input {
public:
    // Key names are SDL's: "Left", "Right", "Up", "Down", "Space", "Escape", "P", "Q" ...
    // (any case). Escape is also the phone's back key.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    // The back key (Escape, the phone's back key or a pad's B) went down, and no rebind waits for a key.
    static bool GetBackKeyDown();
    static bool anyKey();
    // Changes whenever a key goes down or up (see InputState::keyStamp).
    static uint64_t keyStamp();
    // The keys (and pad buttons) that went down this frame, named as GetKey takes them.
    static const std::vector<std::string>& keysPressed();

    // 0 left (or the first finger, as on a phone), 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();

    // A touch screen is there, or the last press was a finger rather than a key or pad button.
    static bool touchInUse();

    static int touchCount();
    // Touches in the order they began; throws std::out_of_range past touchCount().
    static Touch GetTouch(int index);

    // "Mouse X", "Mouse Y" (a tenth of the pointer's movement in pixels this
    // frame), "Mouse ScrollWheel", "Horizontal" (Left/A -1, Right/D +1) and
    // "Vertical" (Down/S -1, Up/W +1), unsmoothed. Throws std::invalid_argument
    // for other names.
    static float GetAxis(std::string_view name);

    // The phone's acceleration reading; on a desktop x is the sideways tilt in
    // [-1, 1] (Q / E, the wheel or a gamepad stick) and y, z are 0.
    static Vector3 acceleration();
};

}  // namespace engine
