#include "engine/physics/HingeJoint.h"

#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/PhysicsFields.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(HingeJoint, Joint) {
    t.field("useLimits", &HingeJoint::useLimits);
    t.field("limits", &HingeJoint::limits);
    t.field("useSpring", &HingeJoint::useSpring);
    t.field("spring", &HingeJoint::spring);
}

JointAxes HingeJoint::axes() const {
    JointAxes out;  // everything locked but the turn about `axis`
    JointAxis& turn = out.axes[3];
    turn.motion = useLimits ? ConfigurableJointMotion::Limited : ConfigurableJointMotion::Free;
    turn.low = limits.min * Mathf::Deg2Rad;
    turn.high = limits.max * Mathf::Deg2Rad;
    turn.bounciness = limits.bounciness;
    if (useSpring) {
        turn.drive = {spring.spring, spring.damper};
        turn.driveTarget = spring.targetPosition * Mathf::Deg2Rad;
    }
    return out;
}

}  // namespace engine
