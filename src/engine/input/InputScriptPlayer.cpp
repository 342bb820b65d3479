#include "engine/input/InputScriptPlayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/input/InputState.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {

// Float sums of frame times fall a hair short of the times written in scripts.
constexpr double kClockTolerance = 1e-6;

// Script points are on the 1280x720 reference screen; events are in window pixels.
Vector2 ToWindow(Vector2 reference) {
    return {reference.x * static_cast<float>(Screen::width()) / 1280.0f,
            reference.y * static_cast<float>(Screen::height()) / 720.0f};
}

void SendAt(InputState& state, InputEvent::Type type, const InputScriptStep& step, Vector2 window) {
    InputEvent event;
    event.type = type;
    event.key = step.key;
    event.pointer = step.pointer;
    event.position = window;
    state.Apply(event, Screen::height());
}

void Send(InputState& state, InputEvent::Type type, const InputScriptStep& step) {
    SendAt(state, type, step, ToWindow(step.point));
}

}  // namespace

void InputScriptPlayer::MoveDrags(double now, InputState& state) {
    std::erase_if(drags_, [&](const InputScriptStep& drag) {
        const double progress = std::clamp((now - drag.time) / drag.duration, 0.0, 1.0);
        const Vector2 at = ToWindow(Vector2::Lerp(drag.point, drag.end, static_cast<float>(progress)));
        SendAt(state, InputEvent::Type::PointerMove, drag, at);
        if (progress < 1.0 - kClockTolerance / drag.duration) return false;
        SendAt(state, InputEvent::Type::PointerUp, drag, at);
        return true;
    });
}

void InputScriptPlayer::Feed(double now, InputState& state, Application& app, const TapTargetFinder& findTarget) {
    MoveDrags(now, state);
    using Action = InputScriptStep::Action;
    using Type = InputEvent::Type;
    while (next_ < script_.steps.size() && script_.steps[next_].time <= now + kClockTolerance) {
        const InputScriptStep& step = script_.steps[next_++];
        switch (step.action) {
            case Action::FocusLost:
            case Action::FocusGained: app.SetFocus(step.action == Action::FocusGained); break;
            case Action::Pause:
            case Action::Resume: app.SetPaused(step.action == Action::Pause); break;
            case Action::KeyDown:
            case Action::KeyUp:
            case Action::KeyPress:
                if (step.action != Action::KeyUp) Send(state, Type::KeyDown, step);
                if (step.action != Action::KeyDown) Send(state, Type::KeyUp, step);
                break;
            case Action::TapObject: {
                Vector2 window;
                try {
                    if (!findTarget) throw InputScriptError("this scene has no user interface");
                    window = findTarget(step.target);
                } catch (const InputScriptError& e) {
                    throw InputScriptError(fmt::format("line {}: tap {}: {}", step.line, step.target, e.what()));
                }
                SendAt(state, Type::PointerDown, step, window);
                SendAt(state, Type::PointerUp, step, window);
                break;
            }
            case Action::Drag:
                Send(state, Type::PointerDown, step);
                drags_.push_back(step);
                drags_.back().time = now;  // moves evenly from the frame it went down
                break;
            case Action::PointerDown:
            case Action::PointerUp:
            case Action::Tap:
                if (step.action != Action::PointerUp) Send(state, Type::PointerDown, step);
                if (step.action != Action::PointerDown) Send(state, Type::PointerUp, step);
                break;
        }
    }
}

}  // namespace engine
