#pragma once

#include "engine/core/ComponentMacros.h"
#include "engine/physics/Joint.h"

namespace engine {

// A joint with each of its six axes (along and about axis, secondaryAxis and
// their cross product) locked, limited or free. Linear limits apply to each
// limited axis on its own (±limit); a limit spring makes them soft. Drives pull
// the connected anchor toward targetPosition, so this body moves the opposite way.
class ConfigurableJoint final : public Joint {
    ENGINE_COMPONENT(ConfigurableJoint)
public:
    Vector3 secondaryAxis{0.0f, 1.0f, 0.0f};
    ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
    SoftJointLimit linearLimit;
    SoftJointLimitSpring linearLimitSpring;
    SoftJointLimit lowAngularXLimit;   // degrees, usually negative
    SoftJointLimit highAngularXLimit;  // degrees
    SoftJointLimit angularYLimit;      // ± degrees
    SoftJointLimit angularZLimit;      // ± degrees
    Vector3 targetPosition;
    JointDrive xDrive, yDrive, zDrive;

    JointAxes axes() const override;
};

}  // namespace engine
