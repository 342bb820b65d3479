#include "engine/physics/Joint.h"

#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Simulation.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Joint, Component) {
    t.field("connectedBody", &Joint::connectedBody);
    t.field("anchor", &Joint::anchor);
    t.field("axis", &Joint::axis);
    t.field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor);
    t.field("connectedAnchor", &Joint::connectedAnchor);
    t.field("enableCollision", &Joint::enableCollision);
}

Joint::~Joint() {
    if (PhysicsWorld* world = record_ ? PhysicsWorld::Find() : nullptr) world->simulation().Remove(*this);
}

void Joint::OnEnable() { PhysicsWorld::Get().simulation().Add(*this); }

void Joint::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->simulation().Remove(*this);
}

}  // namespace engine
