#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"

namespace engine {
class AnimatorController;
class Collider;
}  // namespace engine

namespace game {

// On each wheel: keeps the active bike's onGround and inAir flags from the
// wheels' contacts, ends the run on wheel-fatal objects and runs the scripted
// events of the objects a wheel meets (launch pads, the lift, crates, the
// helicopter pick-up). A wheel is told apart by its object's name ("front", "rear").
class collide final : public engine::Behaviour {
    ENGINE_COMPONENT(collide)
public:
    // Contact state of the two wheels, shared by both; a new run's wheels start touching nothing.
    static engine::Static<bool> isFrontWheel;
    static engine::Static<bool> isrearWheel;

    // Unset on a prefab bike, whose wheels cannot name scene objects: then the run's rig, the
    // active bike's body and the level's launch are used.
    engine::Ref<engine::GameObject> cameraSmooth;  // the follow camera rig
    engine::Ref<engine::GameObject> bike;          // what the rig follows after the level-2 jump
    engine::Ref<engine::GameObject> checkTrigger;
    std::shared_ptr<const engine::AnimatorController> replaceAnimator;  // the rig's animation after the level-2 jump
    bool isCollidedWithRamps = false;                                   // the front wheel has boarded the lift

    void gotoJump();
    void switchCamAfterFeweSec();

protected:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Static<bool>* WheelFlag() const;
    void LandFromTheLaunch();
    bool isFront() const;
    bool isRear() const;
    void Punch(engine::GameObject& pad, engine::Collider& padCollider);
    engine::Routine RearmPunch(engine::Ref<engine::GameObject> pad, engine::Ref<engine::Collider> padCollider);
    void BoardLift(engine::GameObject& lift);
    void Crash();
    void BreakLoose(engine::GameObject& crate);
    void LeaveWithTheHelicopter(engine::GameObject& zone);
};

}  // namespace game
