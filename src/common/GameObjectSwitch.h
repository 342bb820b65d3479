#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// Shows or hides a scene object that a scene may leave out (a panel or an
// overlay that this scene has no use for).
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

inline bool IsShown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// Open right now, whatever its parents show; a panel the scene leaves out counts as closed.
inline bool IsOpen(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }

}  // namespace game
