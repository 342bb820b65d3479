/*
 * Tracks the primary button across frames: FirstClick is true while it is up, so a press and a
 * release are each reported once.
 */
#include "cameras/orbit/TouchController.h"

#include "engine/core/ReflectionBuilder.h"
#include "engine/input/Input.h"

namespace game {

using engine::Input;
using engine::Vector2;

namespace {
constexpr float kDragScale = 0.1f;
}

ENGINE_REGISTER_COMPONENT(TouchController, engine::Behaviour) {}

void TouchController::LateUpdate() {
    if (!Input::GetMouseButton(0)) {
        if (!FirstClick && EventTouchReleased.hasSubscribers()) EventTouchReleased.Fire();
        FirstClick = true;
        _delta = Vector2{};
        return;
    }
    const engine::Vector3 position = Input::mousePosition();
    // The press frame only records the start, so the first movement is not measured from an old
    // position.
    if (FirstClick) {
        MouseStart = position;
        FirstClick = false;
        _delta = Vector2{};
        if (EventTouchStarted.hasSubscribers()) EventTouchStarted.Fire({position.x, position.y});
        return;
    }
    _delta = Vector2{position.x - MouseStart.x, position.y - MouseStart.y} * kDragScale;
    MouseStart = position;
    // Fires on held frames without movement too, which keeps restarting HangarCamera's idle time.
    if (EventTouchMoved.hasSubscribers()) EventTouchMoved.Fire(_delta);
}

}  // namespace game
