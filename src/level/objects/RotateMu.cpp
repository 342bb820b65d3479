#include "level/objects/RotateMu.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

namespace {
// −2 degrees per unit of the mouse axis, which counts a tenth of a pixel; touches turn it alike.
constexpr float kDegreesPerPixel = -0.2f;
}  // namespace

ENGINE_REGISTER_COMPONENT(RotateMu, engine::Behaviour) {}

void RotateMu::Start() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    if (engine::Transform* rig = camera->transform()->parent()) mainCam = rig->gameObject();
}

void RotateMu::OnDrag(const engine::PointerEventData& data) {
    if (mainCam) mainCam->transform()->Rotate({0.0f, kDegreesPerPixel * data.delta.x, 0.0f}, true);
}

}  // namespace game
