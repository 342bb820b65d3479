#include "riding/Motorcycle_Controller2.h"

#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace game {

engine::Static<bool> Motorcycle_Controller2::crash{false};
engine::Static<bool> Motorcycle_Controller2::crashed{false};
engine::Static<bool> Motorcycle_Controller2::isControllable{true};
engine::Static<int> Motorcycle_Controller2::score{0};

ENGINE_REGISTER_COMPONENT(Motorcycle_Controller2, engine::Behaviour) {
    using M = Motorcycle_Controller2;
    t.field("forMobile", &M::forMobile);
    t.field("is2D", &M::is2D);
    t.field("usingAccelerometer", &M::usingAccelerometer);
    t.field("mobileButtons", &M::mobileButtons);
    t.field("body", &M::body);
    t.field("frontFork", &M::frontFork);
    t.field("rearFork", &M::rearFork);
    t.field("frontWheel", &M::frontWheel);
    t.field("rearWheel", &M::rearWheel);
    t.field("speed", &M::speed);
    t.field("groundedWeightFactor", &M::groundedWeightFactor);
    t.field("inAirRotationSpeed", &M::inAirRotationSpeed);
    t.field("wheelieStrength", &M::wheelieStrength);
    t.field("leftHand", &M::leftHand);
    t.field("rightHand", &M::rightHand);
    t.field("leftFoot", &M::leftFoot);
    t.field("rightFoot", &M::rightFoot);
    t.field("hips", &M::hips);
    t.field("leanBackwardTargetPosition", &M::leanBackwardTargetPosition);
    t.field("leanForwardTargetPosition", &M::leanForwardTargetPosition);
    t.field("leanSpeed", &M::leanSpeed);
    t.field("dirt", &M::dirt);
    t.field("backflipParticle", &M::backflipParticle);
    t.field("frontflipParticle", &M::frontflipParticle);
    t.field("scoreTextColor", &M::scoreTextColor);
}

}  // namespace game
