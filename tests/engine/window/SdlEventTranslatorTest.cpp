#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/window/SdlEventTranslator.h"

namespace engine::test {
namespace {

// Records what the translator passes on, as one line per happening.
class RecordingSink : public WindowEventSink {
public:
    std::vector<std::string> lines;
    void Input(InputEvent e) override {
        static const char* names[] = {"KeyDown", "KeyUp", "PointerDown", "PointerMove", "PointerUp", "Wheel", "Tilt"};
        std::string line = names[static_cast<int>(e.type)];
        if (!e.key.empty()) line += " " + e.key;
        if (e.type >= InputEvent::Type::PointerDown && e.type <= InputEvent::Type::PointerUp)
            line += " " + std::to_string(e.pointer) + " " + std::to_string(static_cast<int>(e.position.x)) + "," +
                    std::to_string(static_cast<int>(e.position.y));
        if (e.type == InputEvent::Type::Wheel) line += " " + std::to_string(static_cast<int>(e.value));
        lines.push_back(line);
    }
    void Focus(bool on) override { lines.push_back(on ? "focus gained" : "focus lost"); }
    void Pause(bool paused) override { lines.push_back(paused ? "paused" : "resumed"); }
    void Close() override { lines.push_back("close"); }
    void ToggleFullscreen() override { lines.push_back("fullscreen"); }
};

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint16 mod = 0, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}
SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}
SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    std::vector<std::string> expected;
};

TEST(SdlEventTranslator, TurnsWindowEventsIntoInputAndNotifications) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const Case cases[] = {
        {"keys by SDL name, repeats dropped",
         {Key(SDL_KEYDOWN, SDLK_LEFT), Key(SDL_KEYDOWN, SDLK_LEFT, 0, 1), Key(SDL_KEYUP, SDLK_LEFT),
          Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_p)},
         {"KeyDown Left", "KeyUp Left", "KeyDown Escape", "KeyDown P"}},
        {"fullscreen keys stay in the window",
         {Key(SDL_KEYDOWN, SDLK_F11), Key(SDL_KEYUP, SDLK_F11), Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT),
          Key(SDL_KEYDOWN, SDLK_RETURN)},
         {"fullscreen", "fullscreen", "KeyDown Return"}},
        {"mouse is pointer 0 in drawable pixels",
         {Button(SDL_MOUSEBUTTONDOWN, 10, 20), Button(SDL_MOUSEBUTTONUP, 11, 21), wheel},
         {"PointerDown 0 20,40", "PointerUp 0 22,42", "Wheel -2"}},
        {"SDL's mouse copies of touches are dropped", {Button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID)}, {}},
        {"fingers take the lowest free pointer from 1",
         {Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 78, 0.25f, 0.0f),
          Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 79, 1.0f, 1.0f),
          Finger(SDL_FINGERMOTION, 78, 0.0f, 0.0f)},
         {"PointerDown 1 320,180", "PointerDown 2 160,0", "PointerUp 1 320,180", "PointerDown 1 640,360",
          "PointerMove 2 0,0"}},
        {"focus, minimise and close",
         {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_MINIMIZED),
          Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_FOCUS_GAINED), quit},
         {"focus lost", "paused", "resumed", "focus gained", "close"}},
    };
    for (const Case& c : cases) {
        SdlEventTranslator translator;
        RecordingSink sink;
        for (const SDL_Event& e : c.events) translator.Translate(e, 2.0f, 640, 360, sink);
        EXPECT_EQ(sink.lines, c.expected) << c.what;
    }
}

}  // namespace
}  // namespace engine::test
