#include "riding/collide.h"

#include "common/Required.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "level/GameManager.h"
#include "riding/LevelObjectParts.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

engine::Static<bool> collide::isFrontWheel{true};
engine::Static<bool> collide::isrearWheel{true};

ENGINE_REGISTER_COMPONENT(collide, engine::Behaviour) {
    t.field("cameraSmooth", &collide::cameraSmooth);
    t.field("bike", &collide::bike);
    t.field("checkTrigger", &collide::checkTrigger);
    t.field("replaceAnimator", &collide::replaceAnimator);
    t.field("isCollidedWithRamps", &collide::isCollidedWithRamps);
    t.method("gotoJump", &collide::gotoJump);
    t.method("switchCamAfterFeweSec", &collide::switchCamAfterFeweSec);
}

namespace {

Motorcycle_Controller& ActiveBike() {
    return Required(GameManager::instance.get()->playerBike->GetComponent<Motorcycle_Controller>(),
                    "the active bike's Motorcycle_Controller");
}

// Pads that carry the bike along while a wheel rolls on them.
void PushOnPads(const engine::GameObject& pad) {
    engine::Rigidbody& body = *Motorcycle_Controller::instance.get()->body;
    if (pad.CompareTag("jumplevel8"))
        body.AddForce({1.1f * 560.0f, 0.0f, 0.0f}, engine::ForceMode::Acceleration);
    else if (pad.CompareTag("jumplevel9"))
        body.AddForce({1.1f * 300.0f, 1.1f * 500.0f, 0.0f}, engine::ForceMode::Acceleration);
}

}  // namespace

bool collide::isFront() const { return name().find("front") != std::string::npos; }

bool collide::isRear() const { return name().find("rear") != std::string::npos; }

engine::Static<bool>* collide::WheelFlag() const {
    if (isFront()) return &isFrontWheel;
    if (isRear()) return &isrearWheel;
    return nullptr;
}

// Flags left set by the last run (or by the start of the application) would keep the
// bike off the ground, and its jump button dead, until it had once flown.
void collide::Start() {
    isFrontWheel = false;
    isrearWheel = false;
}

void collide::OnCollisionStay(const engine::Collision& collision) {
    engine::Static<bool>* flag = WheelFlag();
    if (flag) *flag = true;
    // While both wheels touch, the flags were written when the first one landed.
    if (!(isFrontWheel && isrearWheel)) {
        Motorcycle_Controller& bike = ActiveBike();
        bike.onGround = true;
        bike.inAir = false;
    }
    PushOnPads(*collision.collider->gameObject());
}

void collide::OnCollisionExit(const engine::Collision& collision) {
    engine::Static<bool>* flag = WheelFlag();
    if (flag) *flag = false;
    if (!isFrontWheel && !isrearWheel) {
        Motorcycle_Controller& bike = ActiveBike();
        bike.onGround = false;
        bike.inAir = true;
    }
    if (isRear() && collision.collider->gameObject()->CompareTag("Breakable"))
        BreakLoose(*collision.collider->gameObject());
}

void collide::gotoJump() {
    Motorcycle_Controller::instance.get()->body->AddForce({0.0f, 62.0f * 195.0f, 0.0f},
                                                          engine::ForceMode::Acceleration);
}

void collide::switchCamAfterFeweSec() {
    Motorcycle_Controller::instance.get()->forMobile = true;
    // The rider takes over from the level-2 intro, unless the landing crashed.
    if (!Motorcycle_Controller::crash) Motorcycle_Controller::isControllable = true;
    engine::Animator& animator =
        Required(parts::CameraRig(cameraSmooth).GetComponent<engine::Animator>(), "the camera rig's animator");
    animator.runtimeAnimatorController = replaceAnimator;
    animator.SetBool("cam", true);
}

}  // namespace game
