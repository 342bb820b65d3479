/*
 * Makes a splash when a collider tagged as the player enters. The stored copy doubles as the mark
 * that blocks further splashes.
 */
#include "level/objects/waterTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/Collider.h"
#include "level/GameManager.h"
#include "level/objects/LevelObjectEvents.h"
#include "riding/LevelObjectParts.h"

namespace game {

ENGINE_REGISTER_COMPONENT(waterTrigger, engine::Behaviour) { t.field("splash", &waterTrigger::splash); }

void waterTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!parts::Contains(other.gameObject()->tag, "Player") || splash) return;
    const engine::Vector3 at = other.transform()->position();
    // The height is fixed at 0: a rider entering at (3, -1.2, 8) splashes at (3, 0, 8).
    splash =
        &objects::ShowCopy(*GameManager::instance.get()->splash, {at.x, 0.0f, at.z}, engine::Quaternion::identity());
}

}  // namespace game
