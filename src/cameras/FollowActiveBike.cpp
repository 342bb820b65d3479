#include "cameras/FollowActiveBike.h"

#include "cameras/SmoothFollow.h"
#include "common/Required.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FollowActiveBike, engine::Behaviour) {}

// Checked on every step: the bike publishes itself when it starts, which may
// come after the rig's first step. Its job done, it switches itself off.
void FollowActiveBike::FixedUpdate() {
    SmoothFollow& rig = Required(GetComponent<SmoothFollow>(), "the SmoothFollow beside FollowActiveBike");
    if (!rig.target) {
        const Motorcycle_Controller* bike = Motorcycle_Controller::instance.get();
        if (!bike || !bike->body) return;
        rig.target = bike->body->transform();
    }
    SetEnabled(false);
}

}  // namespace game
