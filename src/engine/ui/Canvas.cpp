#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/ui/ComponentOfType.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas, Component) {
    t.field("sortingOrder", &Canvas::sortingOrder);
    t.field("referenceResolution", &Canvas::referenceResolution);
    t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

namespace {

// Only reached through active objects of an active canvas, so a graphic's own
// enabled flag is all that is left to check.
void Walk(const GameObject& object, const Placement& placed,
          const std::function<void(const Graphic&, const Placement&)>& visit) {
    for (const auto& component : object.components())
        if (component->typeInfo().isA(Graphic::StaticType()) && component->enabled())
            visit(static_cast<const Graphic&>(*component), placed);
    for (const Transform* child : object.transform()->children()) {
        const GameObject& below = *child->gameObject();
        if (!below.activeSelf() || ComponentOfType<Canvas>(below)) continue;
        const RectTransform* rect = ComponentOfType<RectTransform>(below);
        Walk(below, rect ? rect->PlaceIn(placed) : placed, visit);
    }
}

}  // namespace

void Canvas::Awake() { EventSystem::Of(Application::current()); }

float Canvas::ScaleFactor(Vector2 screenSize) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1.0f;
    const float byWidth = std::log2(screenSize.x / referenceResolution.x);
    const float byHeight = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(Mathf::LerpUnclamped(byWidth, byHeight, Mathf::Clamp01(matchWidthOrHeight)));
}

Placement Canvas::RootPlacement(Vector2 screenSize) const {
    const float scale = ScaleFactor(screenSize);
    return {{Vector2::zero(), screenSize / scale}, {Vector2::zero(), {scale, scale}}};
}

void Canvas::ForEachGraphic(Vector2 screenSize,
                            const std::function<void(const Graphic&, const Placement&)>& visit) const {
    if (!isActiveAndEnabled()) return;
    Walk(*gameObject(), RootPlacement(screenSize), visit);
}

void Canvas::BuildOverlay(OverlayDrawList& out, Vector2 screenSize) {
    ForEachGraphic(screenSize, [&](const Graphic& graphic, const Placement& placed) {
        if (graphic.hidden()) return;
        const Rect pixels = placed.pixels();
        // Overlay quads count rows from the top.
        const Rect overlay{{pixels.min.x, screenSize.y - pixels.max.y}, {pixels.max.x, screenSize.y - pixels.min.y}};
        const std::size_t before = out.quads().size();
        graphic.Populate(out, overlay, Mathf::Abs(placed.space.scale.y));
        if (const IVertexColorModifier* modifier = graphic.vertexColorModifier())
            modifier->ModifyVertexColors(out.QuadsAfter(before));
    });
}

}  // namespace engine
