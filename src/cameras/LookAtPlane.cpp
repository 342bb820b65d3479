#include "cameras/LookAtPlane.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LookAtPlane, engine::Behaviour) { t.field("heli", &LookAtPlane::heli); }

void LookAtPlane::Start() {
    if (heli) return;
    if (engine::GameObject* bike = engine::GameObject::FindWithTag("Player")) heli = bike->transform();
}

// With nothing to aim at it holds its heading.
void LookAtPlane::Update() {
    if (heli) transform()->LookAt(*heli);
}

}  // namespace game
