#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

// Where a UI object lies on the screen, in pixels.
inline engine::Rect RectOf(const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>()->screenRect();
}

inline bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

// Sharing more than an edge.
inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace testing_support
