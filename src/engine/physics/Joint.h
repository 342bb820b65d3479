#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Object.h"
#include "engine/physics/JointAxes.h"

namespace engine {

class Rigidbody;

namespace physics {
struct JointRecord;
class Simulation;
}  // namespace physics

// Ties the Rigidbody on its own object to `connectedBody` (or, without one, to
// the world). The pose the two have when the joint first connects is its rest
// pose. Destroying or disabling the joint frees the bodies at once.
class Joint : public Component {
    ENGINE_COMPONENT(Joint)
public:
    Ref<Rigidbody> connectedBody;
    Vector3 anchor;                  // in this object's space
    Vector3 axis{1.0f, 0.0f, 0.0f};  // the joint's first axis, in this object's space
    // When set, connectedAnchor is computed from anchor as the joint connects.
    bool autoConfigureConnectedAnchor = true;
    Vector3 connectedAnchor;       // in the connected body's space (world space without one)
    bool enableCollision = false;  // whether the two bodies still collide with each other

    ~Joint() override;

    virtual JointAxes axes() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::Simulation;
    physics::JointRecord* record_ = nullptr;  // set while in the world
};

}  // namespace engine
