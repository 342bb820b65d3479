/*
 * Goes from a wired object to its parent or a numbered child through the transform, and treats an
 * unwired object, a missing parent or an index out of range as nothing to do.
 */
#include "menus/mainmenu/MenuObjects.h"

#include "engine/core/Transform.h"

namespace game {

engine::GameObject* ParentOf(const engine::Ref<engine::GameObject>& object) {
    if (!object) return nullptr;
    engine::Transform* parent = object->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

void SetChildShown(const engine::Ref<engine::GameObject>& object, int index, bool shown) {
    if (!object || index < 0 || index >= object->transform()->childCount()) return;
    object->transform()->GetChild(index)->gameObject()->SetActive(shown);
}

}  // namespace game
