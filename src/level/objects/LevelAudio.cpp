#include "level/objects/LevelAudio.h"

#include <random>

#include "common/Required.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Statics.h"
#include "menus/MainMenu.h"

namespace game {

namespace {

engine::AudioSource& OwnSource(const engine::Behaviour& owner) {
    return Required(owner.GetComponent<engine::AudioSource>(),
                    "the audio source of '" + owner.gameObject()->name + "'");
}

// A fixed seed: the same run picks the same clips.
engine::Static<std::mt19937> draw{std::mt19937{2024u}};

}  // namespace

ENGINE_REGISTER_COMPONENT(randomAudios, engine::Behaviour) { t.field("audios", &randomAudios::audios); }

void randomAudios::Awake() {
    if (audios.empty()) return;
    std::uniform_int_distribution<std::size_t> pick(0, audios.size() - 1);
    engine::AudioSource& source = OwnSource(*this);
    source.clip = audios[pick(draw.get())];
    source.Play();
}

ENGINE_REGISTER_COMPONENT(audioManager, engine::Behaviour) { t.field("music", &audioManager::music); }

// Choosing by the volume the source already has would swap it between the two
// volumes every frame whenever they differ.
void audioManager::Update() { OwnSource(*this).volume = music ? MainMenuManager::music : MainMenuManager::sound; }

}  // namespace game
