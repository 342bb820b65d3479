#pragma once

#include <memory>
#include <vector>

union SDL_Event;
struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier): SDL's own name

namespace engine {

// Game controllers, through SDL's controller database, mapped onto the
// keyboard's controls: d-pad = arrows, A = Space, B = Escape, Start = P; the
// left stick's x is the tilt. The window owns SDL's event loop (with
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

  private:
    struct Close {
        void operator()(_SDL_GameController* controller) const;
    };
    std::vector<std::unique_ptr<_SDL_GameController, Close>> open_;
};

}  // namespace engine
