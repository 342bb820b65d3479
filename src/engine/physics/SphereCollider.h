#pragma once

#include "engine/core/ComponentMacros.h"
#include "engine/physics/Collider.h"

namespace engine {

// Scaled by the largest of its object's scale factors.
class SphereCollider final : public Collider {
    ENGINE_COMPONENT(SphereCollider)
public:
    float radius = 0.5f;

    ColliderGeometry geometry() const override;
};

}  // namespace engine
