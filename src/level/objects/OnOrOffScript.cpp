#include "level/objects/OnOrOffScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/Physics.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OnOrOffScript, engine::Behaviour) {
    t.field("seeSaw", &OnOrOffScript::seeSaw);
    t.field("finalObs", &OnOrOffScript::finalObs);
    t.method("HideSeeSaw", &OnOrOffScript::HideSeeSaw);
}

// Until the next level start, which sets the normal gravity again.
void OnOrOffScript::HideSeeSaw() {
    seeSaw->SetActive(false);
    finalObs->SetActive(true);
    engine::Physics::SetGravity({0.0f, -15.0f, 0.0f});
}

}  // namespace game
