#pragma once

#include <vector>

#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"
#include "level/tutorials/RiderZone.h"

namespace engine {
class Rigidbody;
}

namespace game {

// Level 7: the brake lesson begins here, once per installation; its hurdles come and go with it.
class BrakeTutorialEnable final : public RiderZone {
    ENGINE_COMPONENT(BrakeTutorialEnable)
public:
    static engine::Static<bool> isBrakeTutorialEnable;
    std::vector<engine::Ref<engine::GameObject>> hurdles;
    engine::Ref<engine::Rigidbody> body;  // the active bike's, taken when the lesson begins

protected:
    void Start() override;
    void Fire() override;
};

}  // namespace game
