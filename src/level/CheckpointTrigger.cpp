#include "level/CheckpointTrigger.h"

#include "analytics/FunnelEvents.h"
#include "common/Required.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "level/GameManager.h"
#include "menus/levelselect/Level_Selection.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

engine::Static<engine::Ref<engine::Transform>> CheckpointTrigger::lastPoint{nullptr};
engine::Static<engine::Ref<engine::GameObject>> CheckpointTrigger::moto{nullptr};
engine::Static<int> CheckpointTrigger::scoreAtLastPoint{0};
engine::Static<engine::Ref<engine::Transform>> Checkpoint2::lastPoint{nullptr};
engine::Static<engine::Ref<engine::GameObject>> Checkpoint2::moto{nullptr};

ENGINE_REGISTER_COMPONENT(CheckpointTrigger, engine::Behaviour) {
    t.field("motorcyclePrefab", &CheckpointTrigger::motorcyclePrefab);
    t.field("tagToCheck", &CheckpointTrigger::tagToCheck);
    t.field("activatedColor", &CheckpointTrigger::activatedColor);
    t.field("objectToChangeColor", &CheckpointTrigger::objectToChangeColor);
    t.field("audioSource", &CheckpointTrigger::audioSource);
    t.field("cp", &CheckpointTrigger::cp, {.most = 5});  // 0 or less: the position only; the HUD has five markers
    t.field("totem", &CheckpointTrigger::totem);
    t.field("redSignal", &CheckpointTrigger::redSignal);
    t.field("greenSignal", &CheckpointTrigger::greenSignal);
    t.method("Reset", &CheckpointTrigger::Reset);
}

ENGINE_REGISTER_COMPONENT(Checkpoint2, engine::Behaviour) {
    t.field("motorcyclePrefab", &Checkpoint2::motorcyclePrefab);
    t.field("tagToCheck", &Checkpoint2::tagToCheck);
    t.field("activatedColor", &Checkpoint2::activatedColor);
    t.field("objectToChangeColor", &Checkpoint2::objectToChangeColor);
    t.field("audioSource", &Checkpoint2::audioSource);
    t.method("Reset", &Checkpoint2::Reset);
}

namespace {

void RespawnCopy(const engine::Ref<engine::GameObject>& bike, const engine::Ref<engine::Transform>& at) {
    engine::Instantiate(*bike, at->position(), at->rotation());
}

}  // namespace

void CheckpointTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(tagToCheck)) return;
    GameManager::lastPointPosition = other.transform()->position();
    if (totem) Required(totem->GetComponent<engine::Animation>(), "the totem's animation").SetEnabled(true);
    if (redSignal) redSignal->SetActive(false);
    if (greenSignal) greenSignal->SetActive(true);
    if (objectToChangeColor) objectToChangeColor->SetColor(activatedColor);
    GameManager::cp = cp;
    // The level's own start line is a checkpoint too, and passes without a chime.
    if (gameObject()->name != "startpoint") GameManager::instance.get()->chechkpointsound->Play();
    FunnelEvents::CheckPointReached(Level_Selection::levelindex, cp);
}

void CheckpointTrigger::Reset() {
    RespawnCopy(moto, lastPoint);
    Motorcycle_Controller::score = scoreAtLastPoint.get();
}

void Checkpoint2::OnTriggerEnter(engine::Collider& other) {
    if (lastPoint.get().get() == transform() || !other.CompareTag(tagToCheck)) return;
    lastPoint = transform();
    objectToChangeColor->SetColor(activatedColor);
    audioSource->Play();
}

void Checkpoint2::Reset() { RespawnCopy(moto, lastPoint); }

}  // namespace game
