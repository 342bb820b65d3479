#include "engine/physics/ConfigurableJoint.h"

#include <algorithm>

#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/PhysicsFields.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ConfigurableJoint, Joint) {
    t.field("secondaryAxis", &ConfigurableJoint::secondaryAxis);
    t.field("xMotion", &ConfigurableJoint::xMotion);
    t.field("yMotion", &ConfigurableJoint::yMotion);
    t.field("zMotion", &ConfigurableJoint::zMotion);
    t.field("angularXMotion", &ConfigurableJoint::angularXMotion);
    t.field("angularYMotion", &ConfigurableJoint::angularYMotion);
    t.field("angularZMotion", &ConfigurableJoint::angularZMotion);
    t.field("linearLimit", &ConfigurableJoint::linearLimit);
    t.field("linearLimitSpring", &ConfigurableJoint::linearLimitSpring);
    t.field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit);
    t.field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit);
    t.field("angularYLimit", &ConfigurableJoint::angularYLimit);
    t.field("angularZLimit", &ConfigurableJoint::angularZLimit);
    t.field("targetPosition", &ConfigurableJoint::targetPosition);
    t.field("xDrive", &ConfigurableJoint::xDrive);
    t.field("yDrive", &ConfigurableJoint::yDrive);
    t.field("zDrive", &ConfigurableJoint::zDrive);
}

JointAxes ConfigurableJoint::axes() const {
    JointAxes out;
    out.secondaryAxis = secondaryAxis;
    const ConfigurableJointMotion linear[3] = {xMotion, yMotion, zMotion};
    const JointDrive drives[3] = {xDrive, yDrive, zDrive};
    const float targets[3] = {targetPosition.x, targetPosition.y, targetPosition.z};
    for (size_t i = 0; i < 3; ++i) {
        JointAxis& a = out.axes[i];
        a.motion = linear[i];
        a.low = -linearLimit.limit;
        a.high = linearLimit.limit;
        a.bounciness = linearLimit.bounciness;
        a.limitSpring = linearLimitSpring;
        a.drive = drives[i];
        a.driveTarget = targets[i];
    }
    auto angular = [&](size_t i, ConfigurableJointMotion motion, float lowDegrees, float highDegrees, float bounce) {
        JointAxis& a = out.axes[i];
        a.motion = motion;
        a.low = lowDegrees * Mathf::Deg2Rad;
        a.high = highDegrees * Mathf::Deg2Rad;
        a.bounciness = bounce;
    };
    angular(3, angularXMotion, lowAngularXLimit.limit, highAngularXLimit.limit,
            std::max(lowAngularXLimit.bounciness, highAngularXLimit.bounciness));
    angular(4, angularYMotion, -angularYLimit.limit, angularYLimit.limit, angularYLimit.bounciness);
    angular(5, angularZMotion, -angularZLimit.limit, angularZLimit.limit, angularZLimit.bounciness);
    return out;
}

}  // namespace engine
