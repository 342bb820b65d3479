#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen, as game code reads it. Positions are pixels with
// the origin at the bottom left, y up.
struct Touch {
    int fingerId = 0;  // 0 for the first finger, as phones number them
    Vector2 position;
    Vector2 deltaPosition;  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// A pointer as the UI sees it: the mouse's left button (id 0) or one touch (1, 2, ...).
struct PointerSample {
    int id = 0;
    Vector2 position;  // pixels, origin bottom left
    Vector2 delta;     // movement since the last frame
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
};

// Where the desktop's stand-in for a phone's tilt comes from.
enum class TiltSource {
    Auto,    // Q / E while held, else a tilt device (gamepad stick), else the wheel
    Keys,    // Q leans back (-1), E forward (+1)
    Wheel,   // each wheel step moves the tilt by a tenth; it stays where it was left
    Device,  // Tilt events: a gamepad's left stick or a real sensor
};

// Keys, mouse, touches and tilt for one frame, built from raw input events.
// Every key, mouse button and touch changes at most once per frame: a release
// arriving in the frame of its press waits for the next frame, so a press is
// always seen by code that polls once a frame.
class InputState {
public:
    explicit InputState(TiltSource tilt = TiltSource::Auto) : tiltSource_(tilt) {}

    // Starts a frame: forgets what happened in the last one and applies the
    // events that had to wait for this one.
    void BeginFrame();
    // `screenHeight` turns window rows (y down) into the y-up pixels readers see.
    void Apply(const InputEvent& event, int screenHeight);

    // Key names are SDL's ("Left", "Space", "Escape"), compared without case.
    bool key(std::string_view name) const;
    bool keyDown(std::string_view name) const;
    bool keyUp(std::string_view name) const;
    bool anyKey() const;
    // Changes whenever a key goes down or up, and differs between states: while it stays the same,
    // so does every key() answer.
    uint64_t keyStamp() const { return keyStamp_; }
    // The names of the keys that went down this frame, as their events spelt them.
    const std::vector<std::string>& keysPressed() const { return keysPressed_; }

    // Button 0 is the left button, or the first finger while one is down;
    // 1 the right button, 2 the middle one.
    bool mouseButton(int button) const;
    bool mouseButtonDown(int button) const;
    bool mouseButtonUp(int button) const;
    // Follows the mouse, or the first finger while one is down.
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    float wheelDelta() const { return wheelDelta_; }

    const std::vector<Touch>& touches() const { return touches_; }
    // The mouse first, then the touches in the order they began.
    std::vector<PointerSample> pointers() const;

    // A touch screen is there, or the last press was a finger rather than a key: on-screen
    // controls are worth drawing.
    bool touchInUse() const { return touchScreen_ || lastPressWasTouch_; }
    void SetTouchScreen(bool present) { touchScreen_ = present; }

    // Sideways tilt in [-1, 1] from the chosen source.
    float tilt() const;

private:
    struct Button {
        bool held = false, down = false, up = false;
        void Set(bool nowHeld);
    };
    // Key names hash and compare without case, so a lookup needs no lower-case copy.
    struct KeyNameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const;
    };
    struct KeyNameEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    const Button* KeyButton(std::string_view name) const;
    void Process(const InputEvent& event);
    // The key, button or finger an event changes, for the once-a-frame rule.
    static std::string Identity(const InputEvent& event);
    static bool IsTransition(const InputEvent& event);
    // Each returns whether a key, button or finger went down or up.
    bool ProcessKey(const InputEvent& event);
    bool ProcessMouse(const InputEvent& event);
    bool ProcessTouch(const InputEvent& event);
    void MoveMouse(Vector2 position);
    // Index in touches_ of the finger with this pointer id still down, or -1.
    int FindFinger(int pointer) const;
    void MoveFinger(int index, Vector2 position);
    void UpdatePrimaryButton();
    const Button* MouseButton(int button) const;

    TiltSource tiltSource_;
    std::unordered_map<std::string, Button, KeyNameHash, KeyNameEqual> keys_;
    inline static uint64_t lastKeyStamp_ = 0;  // shared, so no two states hand out the same stamp
    uint64_t keyStamp_ = ++lastKeyStamp_;
    std::vector<std::string> keysPressed_;
    bool touchScreen_ = false;
    bool lastPressWasTouch_ = false;
    Button mouseButtons_[3];
    Button primary_;                          // button 0 as game code sees it
    Vector2 pointerPosition_, pointerDelta_;  // the mouse itself
    Vector2 mousePosition_, mouseDelta_;      // the mouse or the first finger
    bool mouseSeen_ = false;
    std::vector<Touch> touches_;
    std::vector<int> touchPointers_;  // pointer id of each touch
    int primaryFinger_ = -1;          // pointer id of the finger that acts as the mouse
    float wheelDelta_ = 0.0f;
    float wheelTilt_ = 0.0f;
    float deviceTilt_ = 0.0f;
    std::unordered_set<std::string> changed_;  // identities changed this frame
    std::vector<std::pair<std::string, InputEvent>> waiting_;
};

}  // namespace engine
