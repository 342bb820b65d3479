#pragma once

#include "engine/core/ComponentMacros.h"
#include "engine/physics/Collider.h"

namespace engine {

// A cylinder with round ends along one axis; height is measured end to end.
class CapsuleCollider final : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // 0 x, 1 y, 2 z

    ColliderGeometry geometry() const override;
};

}  // namespace engine
