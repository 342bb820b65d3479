#include "level/tutorials/level2Handler.h"

#include "common/Required.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ConstantVelocityMover.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "level/tutorials/LaunchSkip.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

namespace {

void StartMoving(engine::GameObject& object, engine::Vector3 velocity) {
    auto& mover = Required(object.GetComponent<engine::ConstantVelocityMover>(), "the mover of '" + object.name + "'");
    mover.velocity = velocity;
    mover.SetEnabled(true);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(level2Handler, engine::Behaviour) {
    t.field("cameraStart", &level2Handler::cameraStart);
    t.field("replaceAnimator", &level2Handler::replaceAnimator);
    t.field("introVelocity", &level2Handler::introVelocity);
}

void level2Handler::OnEnable() { starting_ = !RespawnAtCheckpoint(); }

void level2Handler::Update() {
    if (!starting_) return;
    Motorcycle_Controller* rider = Motorcycle_Controller::instance.get().get();
    if (!rider) return;
    starting_ = false;
    bike = rider->gameObject();
    rider->forMobile = false;
    // Off the HUD the bike would read the arrow keys: nothing steers it while the intro carries it.
    Motorcycle_Controller::isControllable = false;
    Required(cameraStart->GetComponent<engine::Animator>(), "the start camera's animator").runtimeAnimatorController =
        replaceAnimator;
    StartMoving(*cameraStart, introVelocity);
    StartMoving(*bike, introVelocity);
}

}  // namespace game
