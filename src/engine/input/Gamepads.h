#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

union SDL_Event;
struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier): SDL's own name

namespace engine {

// Game controllers, through SDL's controller database. Their buttons arrive as keys named "Pad A",
// "Pad Start", "Pad Up" (the d-pad), ...; a trigger or a stick pushed past half way is a key too
// ("Pad Right Trigger", "Pad Stick Left"), so the bindings treat a pad like a keyboard. B is the back key
// (Escape); the left stick's x is also the tilt. The window owns SDL's event loop (with
// SDL_INIT_GAMECONTROLLER) and hands every event it polls to Handle.
class Gamepads {
public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Opens and closes controllers as they come and go and pushes their
    // buttons and stick as input events. False for events of other devices.
    bool Handle(const SDL_Event& event);

    int connected() const { return static_cast<int>(open_.size()); }

    // Every key name a pad can press.
    static std::span<const std::string_view> KeyNames();
    static bool IsPadKey(std::string_view name);

private:
    struct Close {
        void operator()(_SDL_GameController* controller) const;
    };
    void Axis(int axis, float value);
    void SetHeld(std::string_view key, bool held);

    std::vector<std::unique_ptr<_SDL_GameController, Close>> open_;
    std::map<std::string, bool, std::less<>> held_;  // axis keys now past their threshold
};

}  // namespace engine
