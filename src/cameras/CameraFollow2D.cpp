#include "cameras/CameraFollow2D.h"

#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CameraFollow2D, engine::Behaviour) { t.field("target", &CameraFollow2D::target); }

ENGINE_REGISTER_COMPONENT(CameraFollow2D2, CameraFollow2D) {}

void CameraFollow2D::Start() { cam = transform(); }

void CameraFollow2D::Update() {
    const engine::Vector3 followed = target->position();
    cam->SetPosition({followed.x, followed.y, cam->position().z});
}

}  // namespace game
