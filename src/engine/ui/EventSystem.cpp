#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapTargets.h"

namespace engine {

namespace {

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const GameObject& object) {
    std::vector<Ref<Component>> out;
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) out.emplace_back(c.get());
    return out;
}

// The nearest object from `start` up through its parents with a live handler.
template <class Handler>
GameObject* HandlerObject(GameObject* start) {
    for (GameObject* o = start; o; o = o->transform()->parent() ? o->transform()->parent()->gameObject() : nullptr)
        if (!HandlersOn<Handler>(*o).empty()) return o;
    return nullptr;
}

// Calls every live handler on the object; each call is guarded on its own.
template <class Handler, class Fn>
void Send(GameObject* object, const char* callback, Fn&& call) {
    if (!object) return;
    for (const Ref<Component>& ref : HandlersOn<Handler>(*object)) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;  // an earlier handler may have switched it off
        Lifecycle::Call(*c, callback, [&] { call(*dynamic_cast<Handler*>(c)); });
    }
}

}  // namespace

EventSystem& EventSystem::Of(Application& app) {
    if (auto* existing = app.GetSystem<EventSystem>()) return *existing;
    // Input is read before events are delivered; a script's `tap NAME` aims at the user interface.
    InputSystem::Of(app).SetTapTargetFinder(TapPointOf);
    return app.AddSystem(std::make_unique<EventSystem>());
}

void EventSystem::BeginFrame() {
    Lifecycle::RunPendingStarts();
    for (const PointerSample& pointer : InputSystem::Of(Application::current()).state().pointers()) {
        if (pointer.pressed)
            Press(pointer);
        else if (pointer.held && pointer.delta != Vector2::zero())
            Move(pointer);
        if (pointer.released) Release(pointer);
    }
}

GameObject* EventSystem::RaycastTop(Vector2 position) const {
    std::vector<const Canvas*> canvases;
    for (const ScreenOverlay* overlay : ScreenOverlay::All())
        if (const auto* canvas = dynamic_cast<const Canvas*>(overlay); canvas && canvas->isActiveAndEnabled())
            canvases.push_back(canvas);
    // Drawn lowest order first, in registration order among equals; hit in reverse.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject* hit = nullptr;
        (*it)->ForEachGraphic(screen, [&](const Graphic& graphic, const Placement& placed) {
            if (graphic.raycastTarget && placed.pixels().Contains(position)) hit = graphic.gameObject();
        });
        if (hit) return hit;
    }
    return nullptr;
}

namespace {

std::optional<Vector2> CentreOf(const GameObject& target) {
    const auto* rect = target.GetComponent<RectTransform>();
    if (!rect || !target.activeInHierarchy()) return std::nullopt;
    return rect->screenRect().center();
}

}  // namespace

bool EventSystem::Reaches(const GameObject& target) const {
    const std::optional<Vector2> centre = CentreOf(target);
    return centre && HandlerObject<IPointerDownHandler>(RaycastTop(*centre)) == &target;
}

bool EventSystem::PressOn(GameObject& target, int pointerId) {
    if (!Reaches(target)) return false;
    Press({pointerId, *CentreOf(target), Vector2::zero(), true, true, false});
    return true;
}

void EventSystem::Lift(int pointerId) {
    const auto it = tracks_.find(pointerId);
    if (it != tracks_.end()) Release({pointerId, it->second.pressPosition, Vector2::zero(), false, false, true});
}

PointerEventData EventSystem::Data(const PointerSample& pointer, const Track& track) {
    return {pointer.id, pointer.position, pointer.delta, track.pressPosition, track.dragging};
}

void EventSystem::Press(const PointerSample& pointer) {
    Track& track = tracks_[pointer.id];
    track = {};
    track.pressPosition = pointer.position;
    const PointerEventData data = Data(pointer, track);
    GameObject* hit = RaycastTop(pointer.position);
    GameObject* pressed = HandlerObject<IPointerDownHandler>(hit);
    Send<IPointerDownHandler>(pressed, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    track.press = pressed ? pressed : HandlerObject<IPointerClickHandler>(hit);
    track.drag = HandlerObject<IDragHandler>(hit);
    track.eligibleForClick = true;
}

void EventSystem::Move(const PointerSample& pointer) {
    auto it = tracks_.find(pointer.id);
    if (it == tracks_.end()) return;
    Track& track = it->second;
    GameObject* drag = track.drag.get();
    if (!drag) return;
    if (!track.dragging) {
        bool atOnce = false;
        for (const Ref<Component>& c : HandlersOn<IDragHandler>(*drag))
            atOnce = atOnce || dynamic_cast<IDragHandler*>(c.get())->dragsAtOnce();
        if (!atOnce && Vector2::Distance(track.pressPosition, pointer.position) < kDragThreshold) return;
        track.dragging = true;
        const PointerEventData begin = Data(pointer, track);
        Send<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(begin); });
        // Dragging something else than what was pressed lets go of the press: no click follows.
        if (track.press.get() != drag) {
            Send<IPointerUpHandler>(track.press.get(), "OnPointerUp",
                                    [&](IPointerUpHandler& h) { h.OnPointerUp(begin); });
            track.press = nullptr;
            track.eligibleForClick = false;
        }
    }
    const PointerEventData data = Data(pointer, track);
    Send<IDragHandler>(drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(const PointerSample& pointer) {
    auto it = tracks_.find(pointer.id);
    if (it == tracks_.end()) return;
    const Track track = it->second;
    tracks_.erase(it);
    const PointerEventData data = Data(pointer, track);
    GameObject* pressed = track.press.get();
    Send<IPointerUpHandler>(pressed, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (pressed && track.eligibleForClick &&
        pressed == HandlerObject<IPointerClickHandler>(RaycastTop(pointer.position)))
        Send<IPointerClickHandler>(pressed, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (track.dragging)
        Send<IEndDragHandler>(track.drag.get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

}  // namespace engine
