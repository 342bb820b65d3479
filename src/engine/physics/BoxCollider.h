#pragma once

#include "engine/core/ComponentMacros.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
    ENGINE_COMPONENT(BoxCollider)
public:
    Vector3 size = Vector3::one();

    ColliderGeometry geometry() const override;
};

}  // namespace engine
