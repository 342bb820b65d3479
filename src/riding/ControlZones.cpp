#include "riding/ControlZones.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/Physics.h"
#include "level/GameManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EnableControls, PlayerZone) { t.field("colidessss", &EnableControls::colidessss); }
ENGINE_REGISTER_COMPONENT(DisableControls, PlayerZone) {}

void EnableControls::Fire() {
    GameManager::instance.get()->EnableControl();
    if (!colidessss) return;
    colidessss->SetActive(false);
    engine::Physics::SetGravity({0.0f, -10.0f, 0.0f});
}

void DisableControls::Fire() { GameManager::instance.get()->DiscableControl(); }

}  // namespace game
