#pragma once

// How physics values are written in content files (see docs/engine/physics.md).

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/RecordFields.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/JointTypes.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

template <>
struct EnumNames<PhysicMaterialCombine> {
    static constexpr std::array values{
        std::pair{"Average", PhysicMaterialCombine::Average}, std::pair{"Minimum", PhysicMaterialCombine::Minimum},
        std::pair{"Multiply", PhysicMaterialCombine::Multiply}, std::pair{"Maximum", PhysicMaterialCombine::Maximum}};
};

template <>
struct EnumNames<ConfigurableJointMotion> {
    static constexpr std::array values{std::pair{"Locked", ConfigurableJointMotion::Locked},
                                       std::pair{"Limited", ConfigurableJointMotion::Limited},
                                       std::pair{"Free", ConfigurableJointMotion::Free}};
};

template <>
struct RecordFields<PhysicMaterial> {
    static constexpr auto list() {
        return std::tuple{std::pair{"dynamicFriction", &PhysicMaterial::dynamicFriction},
                          std::pair{"staticFriction", &PhysicMaterial::staticFriction},
                          std::pair{"bounciness", &PhysicMaterial::bounciness},
                          std::pair{"frictionCombine", &PhysicMaterial::frictionCombine},
                          std::pair{"bounceCombine", &PhysicMaterial::bounceCombine}};
    }
};
template <>
struct RecordFields<SoftJointLimit> {
    static constexpr auto list() {
        return std::tuple{std::pair{"limit", &SoftJointLimit::limit},
                          std::pair{"bounciness", &SoftJointLimit::bounciness}};
    }
};
template <>
struct RecordFields<SoftJointLimitSpring> {
    static constexpr auto list() {
        return std::tuple{std::pair{"spring", &SoftJointLimitSpring::spring},
                          std::pair{"damper", &SoftJointLimitSpring::damper}};
    }
};
template <>
struct RecordFields<JointDrive> {
    static constexpr auto list() {
        return std::tuple{std::pair{"positionSpring", &JointDrive::positionSpring},
                          std::pair{"positionDamper", &JointDrive::positionDamper}};
    }
};
template <>
struct RecordFields<JointLimits> {
    static constexpr auto list() {
        return std::tuple{std::pair{"min", &JointLimits::min}, std::pair{"max", &JointLimits::max},
                          std::pair{"bounciness", &JointLimits::bounciness}};
    }
};
template <>
struct RecordFields<JointSpring> {
    static constexpr auto list() {
        return std::tuple{std::pair{"spring", &JointSpring::spring}, std::pair{"damper", &JointSpring::damper},
                          std::pair{"targetPosition", &JointSpring::targetPosition}};
    }
};

// Constraints: a flag name ("FreezeRotation"), a list of them, or the bit mask.
template <>
struct FieldTraits<RigidbodyConstraints, void> {
    static void load(RigidbodyConstraints& out, const nlohmann::json& j, LoadContext&);
    static void copy(const RigidbodyConstraints& from, RigidbodyConstraints& to, const CopyContext&) { to = from; }
};

}  // namespace engine
