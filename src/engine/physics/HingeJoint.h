#pragma once

#include "engine/core/ComponentMacros.h"
#include "engine/physics/Joint.h"

namespace engine {

// Lets the two bodies turn only about `axis`, optionally within limits and
// with a spring toward an angle.
class HingeJoint final : public Joint {
    ENGINE_COMPONENT(HingeJoint)
public:
    bool useLimits = false;
    JointLimits limits;
    bool useSpring = false;
    JointSpring spring;

    JointAxes axes() const override;
};

}  // namespace engine
