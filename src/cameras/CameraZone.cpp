#include "cameras/CameraZone.h"

#include "cameras/SmoothFollow.h"
#include "common/Required.h"
#include "engine/physics/Collider.h"

namespace game {

void CameraZone::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) OnBikeEnter();
}

SmoothFollow& CameraZone::Rig() { return Required(SmoothFollow::ins.get().get(), "SmoothFollow.ins"); }

}  // namespace game
