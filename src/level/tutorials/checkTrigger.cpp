#include "level/tutorials/checkTrigger.h"

#include "cameras/SmoothFollow.h"
#include "common/Required.h"
#include "engine/anim/ConstantVelocityMover.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "level/tutorials/LaunchSkip.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

namespace {

// Up × 30 × 195, one physics step long, on each of the bike's three main bodies.
constexpr engine::Vector3 kLaunch{0.0f, 5850.0f, 0.0f};
constexpr engine::Vector3 kLowerCubeAway{-1.45f, 28.888f, -16.965f};
constexpr float kMeetingDistance = 0.5f;

void StopMoving(engine::GameObject& object) {
    if (auto* mover = object.GetComponent<engine::ConstantVelocityMover>()) mover->SetEnabled(false);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(checkTrigger, engine::Behaviour) {
    t.field("upperCube", &checkTrigger::upperCube);
    t.field("lowerCube", &checkTrigger::lowerCube);
    t.field("cameraA", &checkTrigger::cameraA);
    t.field("dummyBike", &checkTrigger::dummyBike);
    t.method("enableAfterOne", &checkTrigger::enableAfterOne);
    t.method("enableAfter", &checkTrigger::enableAfter);
}

void checkTrigger::OnEnable() { isDone = false; }

void checkTrigger::LateUpdate() {
    if (isDone || RespawnAtCheckpoint()) return;
    const engine::Vector3 gap = upperCube->transform()->position() - lowerCube->transform()->position();
    if (gap.magnitude() >= kMeetingDistance) return;
    Launch();
}

void checkTrigger::Launch() {
    Motorcycle_Controller& rider = *Motorcycle_Controller::instance.get();
    bike = rider.gameObject();
    for (engine::GameObject* moving : {lowerCube.get(), bike.get(), cameraA.get()}) StopMoving(*moving);
    for (engine::Rigidbody* part : {rider.body.get(), rider.rearFork.get(), rider.frontFork.get()}) {
        // Pushed unevenly through its joints the bike would tip onto its back: it flies level until
        // the landing zone frees it.
        part->constraints |= engine::RigidbodyConstraints::FreezeRotationZ;
        part->AddForce(kLaunch, engine::ForceMode::Force);
    }
    Required(cameraA->GetComponent<SmoothFollow>(), "the launch camera's follow").target = dummyBike->transform();
    Invoke("enableAfterOne", 0.3f);
    isDone = true;
}

void checkTrigger::enableAfterOne() { MakeWay(true); }

void checkTrigger::enableAfter() { MakeWay(false); }

void checkTrigger::MakeWay(bool asTrigger) {
    upperCube->AddComponent<engine::BoxCollider>()->isTrigger = asTrigger;
    lowerCube->transform()->SetLocalPosition(kLowerCubeAway);
}

}  // namespace game
