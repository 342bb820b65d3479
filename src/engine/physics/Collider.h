#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentMacros.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class Rigidbody;

namespace physics {
struct ColliderRecord;
class Simulation;
}  // namespace physics

// A shape in the physics world. Without a Rigidbody on its object or a parent it
// is static; with one it moves with that body. A trigger reports overlaps
// (OnTriggerEnter/Stay/Exit) instead of colliding. The fields are read at each
// fixed step, so they may change at any time.
class Collider : public Component {
    ENGINE_COMPONENT(Collider)
public:
    bool isTrigger = false;
    Vector3 center;  // in the object's space
    PhysicMaterial material;

    ~Collider() override;

    // The body this collider moves with, null when it is static.
    Rigidbody* attachedRigidbody() const;
    virtual ColliderGeometry geometry() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::Simulation;
    physics::ColliderRecord* record_ = nullptr;  // set while in the world
};

}  // namespace engine
