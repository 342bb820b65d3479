#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Keeps its object level with the target in x and y, at its own depth.
class CameraFollow2D : public engine::Behaviour {
    ENGINE_COMPONENT(CameraFollow2D)
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> cam;  // its own transform, taken at start

protected:
    void Start() override;
    void Update() override;
};

// The same follow, kept under a second name that scenes use.
class CameraFollow2D2 final : public CameraFollow2D {
    ENGINE_COMPONENT(CameraFollow2D2)
};

}  // namespace game
