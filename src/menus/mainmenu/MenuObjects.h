#pragma once

#include "common/Guarded.h"  // menu steps run guarded too
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// The parent object of a wired object (the bikes and the main panel sit under one each), or null.
engine::GameObject* ParentOf(const engine::Ref<engine::GameObject>& object);

// Shows or hides child `index` of `object`, when both exist.
void SetChildShown(const engine::Ref<engine::GameObject>& object, int index, bool shown);

}  // namespace game
