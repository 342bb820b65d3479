#include "level/BikeBody.h"

#include "engine/physics/Rigidbody.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

engine::Rigidbody& ActiveBikeBody() { return *Motorcycle_Controller::instance.get()->body; }

void SetBody(engine::Rigidbody& body, const BodyTuning& tuning) {
    body.mass = tuning.mass;
    body.drag = tuning.drag;
    body.angularDrag = tuning.angularDrag;
}

}  // namespace game
