#include "level/Checkpoint.h"

#include "analytics/FunnelEvents.h"
#include "common/LevelRules.h"
#include "common/Required.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "level/CheckpointMarkers.h"
#include "level/GameManager.h"
#include "menus/levelselect/Level_Selection.h"

namespace game {

engine::Static<engine::Ref<Checkpoint>> Checkpoint::inst{nullptr};
engine::Static<engine::Ref<engine::GameObject>> Checkpoint::moto{nullptr};
engine::Static<int> Checkpoint::lastCheckPoint{0};

ENGINE_REGISTER_COMPONENT(Checkpoint, engine::Behaviour) {
    t.field("motorcyclePrefab", &Checkpoint::motorcyclePrefab);
    t.field("tagToCheck", &Checkpoint::tagToCheck);
    t.field("activatedColor", &Checkpoint::activatedColor);
    t.field("objectToChangeColor", &Checkpoint::objectToChangeColor);
    t.field("cp", &Checkpoint::cp, {.most = 5});  // 0 or less: the position only; the HUD has five markers
    t.method("CheckPointColorChanger", &Checkpoint::CheckPointColorChanger);
    t.method("motoEnable", &Checkpoint::motoEnable);
}

void Checkpoint::Awake() { inst = this; }

void Checkpoint::Start() {
    audioSource = gameObject()->GetComponent<engine::AudioSource>();
    if (GameManager::isRespawn && rules::MarksTheRespawnCheckpoint(Level_Selection::levelindex) &&
        lastCheckPoint >= 1 && lastCheckPoint <= 5 && cp == lastCheckPoint) {
        CheckPointColorChanger();
        Required(gameObject()->GetComponent<engine::BoxCollider>(), "the checkpoint's box collider").SetEnabled(false);
    }
    Invoke("motoEnable", 1.5f);
}

void Checkpoint::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(tagToCheck)) return;
    GameManager::lastPointPosition = transform()->position();
    GameManager::cp = cp;
    FunnelEvents::CheckPointReached(Level_Selection::levelindex, cp);
    if (objectToChangeColor) CheckPointColorChanger();
    if (cp <= 0) return;
    GameManager::jungleFreeRevive = 0;
    if (const int last = ColourCheckpointMarkers(*GameManager::instance.get(), cp)) lastCheckPoint = last;
}

void Checkpoint::CheckPointColorChanger() { objectToChangeColor->SetColor(activatedColor); }

void Checkpoint::motoEnable() { moto = GameManager::instance.get()->playerBike.get(); }

}  // namespace game
