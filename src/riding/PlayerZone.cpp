#include "riding/PlayerZone.h"

#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PlayerZone, engine::Behaviour) {}

void PlayerZone::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) Fire();
}

}  // namespace game
