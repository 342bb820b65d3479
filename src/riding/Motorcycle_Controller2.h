#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class HingeJoint;
class ConfigurableJoint;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

// An older bike tuning record still found on some bike objects. It has no
// behaviour; nothing reads it.
class Motorcycle_Controller2 final : public engine::Behaviour {
    ENGINE_COMPONENT(Motorcycle_Controller2)
public:
    static engine::Static<bool> crash;
    static engine::Static<bool> crashed;
    static engine::Static<bool> isControllable;
    static engine::Static<int> score;

    bool forMobile = false;
    bool is2D = false;
    bool usingAccelerometer = false;
    engine::Ref<engine::Transform> mobileButtons;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Rigidbody> frontFork;
    engine::Ref<engine::Rigidbody> rearFork;
    engine::Ref<engine::Rigidbody> frontWheel;
    engine::Ref<engine::Rigidbody> rearWheel;
    float speed = 60.0f;
    float groundedWeightFactor = 20.0f;
    float inAirRotationSpeed = 10.0f;
    float wheelieStrength = 15.0f;
    engine::Ref<engine::HingeJoint> leftHand;
    engine::Ref<engine::HingeJoint> rightHand;
    engine::Ref<engine::HingeJoint> leftFoot;
    engine::Ref<engine::HingeJoint> rightFoot;
    engine::Ref<engine::ConfigurableJoint> hips;
    engine::Vector3 leanBackwardTargetPosition;
    engine::Vector3 leanForwardTargetPosition;
    float leanSpeed = 2.0f;
    engine::Ref<engine::ParticleSystem> dirt;
    engine::Ref<engine::ParticleSystem> backflipParticle;
    engine::Ref<engine::ParticleSystem> frontflipParticle;
    engine::Color scoreTextColor;
};

}  // namespace game
