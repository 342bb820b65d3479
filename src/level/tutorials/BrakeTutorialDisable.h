#pragma once

#include "engine/core/ComponentMacros.h"
#include "level/tutorials/RiderZone.h"

namespace engine {
class Rigidbody;
}

namespace game {

// Level 7: the brake lesson ends here and the bike rides as before.
class BrakeTutorialDisable final : public RiderZone {
    ENGINE_COMPONENT(BrakeTutorialDisable)
public:
    engine::Ref<engine::Rigidbody> body;  // the active bike's, taken when the lesson ends

protected:
    void Fire() override;
};

}  // namespace game
