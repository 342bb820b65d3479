#include "riding/BodyTrigger2.h"

#include "common/Required.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "riding/LevelObjectParts.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

using engine::SceneManager;

engine::Static<bool> BodyTrigger2::finish{false};

ENGINE_REGISTER_COMPONENT(BodyTrigger2, engine::Behaviour) {
    t.field("nextLevel", &BodyTrigger2::nextLevel);
    t.field("bonesCrackSound", &BodyTrigger2::bonesCrackSound);
    t.field("hitSound", &BodyTrigger2::hitSound);
    t.field("oohCrowdSound", &BodyTrigger2::oohCrowdSound);
}

namespace {

bool TouchBegan() {
    for (int i = 0; i < engine::Input::touchCount(); ++i)
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
    return false;
}

}  // namespace

void BodyTrigger2::Start() {
    finish = false;
    engine::Physics::IgnoreCollision(Required(GetComponent<engine::Collider>(), "the trigger's collider"),
                                     Required(parts::Parent(*gameObject()).GetComponent<engine::Collider>(),
                                              "the collider of the trigger's parent"));
    // Our sources are not placed in space, so they have no fall-off to set.
    auto makeSource = [this](const std::shared_ptr<engine::AudioClip>& clip) {
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->clip = clip;
        return source;
    };
    bonesCrack_ = makeSource(bonesCrackSound);
    hit_ = makeSource(hitSound);
    oohCrowd_ = makeSource(oohCrowdSound);
}

void BodyTrigger2::OnTriggerEnter(engine::Collider& other) {
    if (Motorcycle_Controller::crash) return;
    if (other.CompareTag("Finish")) {
        finish = true;
        Motorcycle_Controller::isControllable = false;
        parts::FreezeWheel(*Motorcycle_Controller::instance.get()->rearWheel);
        nextLevel = SceneManager::GetActiveScene().buildIndex() < SceneManager::sceneCountInBuildSettings() - 1;
    } else if (!other.CompareTag("Checkpoint")) {
        Motorcycle_Controller::crash = true;
        for (const auto* sound : {&bonesCrack_, &hit_, &oohCrowd_}) (*sound)->Play();
    }
}

void BodyTrigger2::Update() {
    if (!finish) return;
    if (!engine::Input::GetKeyDown("Space") && !TouchBegan()) return;
    SceneManager::LoadScene(nextLevel ? SceneManager::GetActiveScene().buildIndex() + 1 : 0);
    Motorcycle_Controller::score = 0;
}

}  // namespace game
