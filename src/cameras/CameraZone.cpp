#include "cameras/CameraZone.h"

#include "cameras/SmoothFollow.h"
#include "engine/physics/Collider.h"
#include "riding/Required.h"

namespace game {

void CameraZone::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) OnBikeEnter();
}

SmoothFollow& CameraZone::Rig() { return Required(SmoothFollow::ins.get().get(), "SmoothFollow.ins"); }

}  // namespace game
