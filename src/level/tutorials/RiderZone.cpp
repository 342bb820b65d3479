#include "level/tutorials/RiderZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RiderZone, engine::Behaviour) {}

void RiderZone::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player") || (byWheels_ && other.CompareTag("tyre"))) Fire();
}

void RiderZone::HideSelf() { gameObject()->SetActive(false); }

}  // namespace game
