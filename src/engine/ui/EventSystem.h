#pragma once

#include <map>

#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/input/InputState.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Application;
class GameObject;

// Delivers pointer events to UI elements, each pointer on its own: what one
// finger holds stays held while another presses elsewhere. Runs right after
// input, before the frame's Starts and Updates; components still waiting for
// their Start get it before any handler runs.
class EventSystem final : public System {
public:
    // Pixels a pointer must move from its press before a drag begins.
    static constexpr float kDragThreshold = 10.0f;

    // The application's event system, added on first use after its input system.
    static EventSystem& Of(Application& app);

    void BeginFrame() override;

    // The top-most raycast target under a point (pixels, origin bottom left):
    // higher canvas sortingOrder first, then later in the hierarchy.
    GameObject* RaycastTop(Vector2 position) const;

    // A key standing in for a finger on `target`, under a pointer id of its own
    // (below 0, clear of the mouse and the touches): it presses only when a touch
    // at the centre of the target's rectangle would land on the target (shown and
    // on top, not under a panel), and returns whether it did. Lift ends that press
    // as the finger lifting where it pressed: release, then click.
    bool PressOn(GameObject& target, int pointerId);
    void Lift(int pointerId);
    // Whether a touch at the centre of the target's rectangle would land on it.
    bool Reaches(const GameObject& target) const;

private:
    struct Track {
        Ref<GameObject> press;  // took the press: hears the release
        Ref<GameObject> drag;
        Vector2 pressPosition;
        bool dragging = false;
        bool eligibleForClick = false;
    };

    void Press(const PointerSample& pointer);
    void Move(const PointerSample& pointer);
    void Release(const PointerSample& pointer);
    static PointerEventData Data(const PointerSample& pointer, const Track& track);

    std::map<int, Track> tracks_;  // by pointer id
};

}  // namespace engine
