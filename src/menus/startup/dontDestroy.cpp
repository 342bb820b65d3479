#include "menus/startup/dontDestroy.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/ReflectionBuilder.h"
#include "level/GameManager.h"

namespace game {

engine::Static<engine::Ref<dontDestroy>> dontDestroy::kept;

ENGINE_REGISTER_COMPONENT(dontDestroy, engine::Behaviour) {}

void dontDestroy::Awake() { music = gameObject()->GetComponent<engine::AudioSource>(); }

void dontDestroy::OnEnable() {
    if (kept.get() && kept.get().get() != this) {
        if (music) music->Stop();
        engine::Destroy(gameObject());
        return;
    }
    kept = engine::Ref<dontDestroy>(this);
    engine::DontDestroyOnLoad(gameObject());
}

void dontDestroy::Update() {
    // Any scene with a level run has its own music: "GamePlayScene" and Quick Play's scene alike.
    if (music) music->mute = engine::FindObjectOfType<GameManager>() != nullptr;
}

}  // namespace game
