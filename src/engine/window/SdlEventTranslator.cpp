#include "engine/window/SdlEventTranslator.h"

#include <algorithm>

#include <SDL.h>

namespace engine {

namespace {

InputEvent Pointer(InputEvent::Type type, int pointer, Vector2 position) {
    InputEvent e;
    e.type = type;
    e.pointer = pointer;
    e.position = position;
    return e;
}

}  // namespace

int SdlEventTranslator::PointerFor(long long finger, bool allocate) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    int pointer = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == pointer; })) ++pointer;
    fingers_[finger] = pointer;
    return pointer;
}

void SdlEventTranslator::SetPaused(bool paused, WindowEventSink& sink) {
    if (paused == paused_) return;
    paused_ = paused;
    sink.Pause(paused);
}

void SdlEventTranslator::Translate(const SDL_Event& event, float scale, int width, int height, WindowEventSink& sink) {
    switch (event.type) {
        case SDL_QUIT: sink.Close(); break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true, sink); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false, sink); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: sink.Focus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: sink.Focus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true, sink); break;
                case SDL_WINDOWEVENT_RESTORED: SetPaused(false, sink); break;
                case SDL_WINDOWEVENT_CLOSE: sink.Close(); break;
                default: break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode key = event.key.keysym.sym;
            const bool down = event.type == SDL_KEYDOWN;
            const bool fullscreenKey = key == SDLK_F11 || ((key == SDLK_RETURN) && (event.key.keysym.mod & KMOD_ALT));
            if (fullscreenKey) {
                if (down && !event.key.repeat) sink.ToggleFullscreen();
                break;
            }
            if (key == SDLK_q && (event.key.keysym.mod & KMOD_CTRL)) {
                if (down) sink.Close();
                break;
            }
            if (event.key.repeat) break;
            InputEvent e;
            e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            e.key = SDL_GetKeyName(key);
            if (!e.key.empty()) sink.Input(std::move(e));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive once as fingers; SDL's mouse copies of them are dropped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            sink.Input(
                Pointer(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
                        0, {static_cast<float>(event.button.x) * scale, static_cast<float>(event.button.y) * scale}));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            sink.Input(
                Pointer(InputEvent::Type::PointerMove, 0,
                        {static_cast<float>(event.motion.x) * scale, static_cast<float>(event.motion.y) * scale}));
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            InputEvent e;
            e.type = InputEvent::Type::Wheel;
            e.value =
                static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
            sink.Input(std::move(e));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int pointer =
                PointerFor(static_cast<long long>(event.tfinger.fingerId), event.type == SDL_FINGERDOWN);
            if (pointer < 0) break;
            const Vector2 position{event.tfinger.x * static_cast<float>(width),
                                   event.tfinger.y * static_cast<float>(height)};
            const auto type = event.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                              : event.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                                           : InputEvent::Type::PointerMove;
            if (event.type == SDL_FINGERUP) fingers_.erase(static_cast<long long>(event.tfinger.fingerId));
            sink.Input(Pointer(type, pointer, position));
            break;
        }
        default: break;
    }
}

}  // namespace engine
