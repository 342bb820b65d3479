#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// On a fragment of the wrecked bike: throws it as it appears, harder the
// faster the bike was going. Each fragment flies right, left or up and ahead.
class forceAfterDie final : public engine::Behaviour {
    ENGINE_COMPONENT(forceAfterDie)
public:
    bool isRight = false;
    bool isLeft = false;
    bool isCenter = false;

protected:
    void OnEnable() override;
};

}  // namespace game
