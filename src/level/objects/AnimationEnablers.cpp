#include "level/objects/AnimationEnablers.h"

#include "common/LevelRules.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/Collider.h"
#include "level/objects/LevelObjectEvents.h"
#include "menus/levelselect/Level_Selection.h"
#include "riding/LevelObjectParts.h"

namespace game {

using objects::IsRider;

ENGINE_REGISTER_COMPONENT(HeldAnimation, engine::Behaviour) { t.field("anim", &HeldAnimation::anim); }

void HeldAnimation::Start() { anim->SetEnabled(false); }

void HeldAnimation::OnTriggerEnter(engine::Collider& other) {
    if (Releases(other)) Release();
}

bool HeldAnimation::Releases(const engine::Collider& other) const { return IsRider(other); }

void HeldAnimation::Release() { anim->SetEnabled(true); }

ENGINE_REGISTER_COMPONENT(EnableAnimLevel3, HeldAnimation) {}

ENGINE_REGISTER_COMPONENT(EnabeleAnimation, HeldAnimation) {}

void EnabeleAnimation::Release() {
    anim->SetEnabled(true);
    if (!rules::KeepsAnimationZone(Level_Selection::levelindex)) gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(EnableAnimationWithTime, HeldAnimation) {
    t.field("timerrr", &EnableAnimationWithTime::timerrr);
    t.method("EnalbeAnim", &EnableAnimationWithTime::EnalbeAnim);
}

void EnableAnimationWithTime::EnalbeAnim() { anim->SetEnabled(true); }

ENGINE_REGISTER_COMPONENT(EnabaleAnimationWithTime, HeldAnimation) {
    t.field("timeToEnable", &EnabaleAnimationWithTime::timeToEnable);
    t.method("OnAnim", &EnabaleAnimationWithTime::OnAnim);
}

void EnabaleAnimationWithTime::OnAnim() {
    anim->SetEnabled(true);
    gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(EnabelAnimator, HeldAnimation) {}

void EnabelAnimator::Start() {
    if (anim) anim->SetEnabled(false);
}

// A piece that already has a body keeps that one: a second would tear it apart.
void EnabelAnimator::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->CompareTag("Breakable")) parts::BodyOf(*other.gameObject(), 1.0f);
}

ENGINE_REGISTER_COMPONENT(AnimaionEnablerForLevel22, engine::Behaviour) {
    t.field("anim", &AnimaionEnablerForLevel22::anim);
}

void AnimaionEnablerForLevel22::Start() {
    for (const auto& animator : anim) animator->SetEnabled(false);
}

void AnimaionEnablerForLevel22::OnTriggerEnter(engine::Collider& other) {
    if (!IsRider(other)) return;
    for (const auto& animator : anim) animator->SetEnabled(true);
}

ENGINE_REGISTER_COMPONENT(ANimatedLoggg, engine::Behaviour) { t.field("stoneJump", &ANimatedLoggg::stoneJump); }

void ANimatedLoggg::OnTriggerEnter(engine::Collider& other) {
    if (objects::IsWheel(other)) stoneJump->SetEnabled(true);
}

ENGINE_REGISTER_COMPONENT(enableRaftAnim, engine::Behaviour) { t.field("anim", &enableRaftAnim::anim); }

void enableRaftAnim::OnTriggerEnter(engine::Collider& other) {
    if (IsRider(other)) anim->SetEnabled(true);
}

ENGINE_REGISTER_COMPONENT(setAnimatorOn, engine::Behaviour) {}

void setAnimatorOn::OnTriggerEnter(engine::Collider& other) {
    if (IsRider(other)) parts::EnableAnimator(*gameObject());
}

ENGINE_REGISTER_COMPONENT(waterSplash, engine::Behaviour) {}

void waterSplash::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->name == "Gear01 (1)") parts::EnableAnimator(*gameObject());
}

ENGINE_REGISTER_COMPONENT(DisableAnimation, engine::Behaviour) {
    t.field("anim", &DisableAnimation::anim);
    t.field("cams", &DisableAnimation::cams);
}

void DisableAnimation::Start() {
    anim->SetEnabled(true);
    cams = engine::GameObject::FindWithTag("MainCamera");
}

void DisableAnimation::OnTriggerEnter(engine::Collider& other) {
    if (!IsRider(other)) return;
    anim->SetEnabled(false);
    cams->SetActive(false);
    gameObject()->SetActive(false);
}

engine::Static<bool> AnimationSpeedUp::isSpeedUp{false};

ENGINE_REGISTER_COMPONENT(AnimationSpeedUp, engine::Behaviour) {}

void AnimationSpeedUp::OnTriggerEnter(engine::Collider& other) {
    if (IsRider(other)) isSpeedUp = true;
}

ENGINE_REGISTER_COMPONENT(AnimationSpeedDownBreak, engine::Behaviour) {}

void AnimationSpeedDownBreak::OnTriggerEnter(engine::Collider& other) {
    if (IsRider(other)) AnimationSpeedUp::isSpeedUp = false;
}

}  // namespace game
