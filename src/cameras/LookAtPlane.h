#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Keeps its object turned toward `heli` (the bike, unless the scene names another).
class LookAtPlane final : public engine::Behaviour {
    ENGINE_COMPONENT(LookAtPlane)
public:
    engine::Ref<engine::Transform> heli;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
