#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace engine {
class AudioClip;
}

namespace game {

// Plays one of its clips, picked at random, when it wakes; silent without clips.
class randomAudios final : public engine::Behaviour {
    ENGINE_COMPONENT(randomAudios)
public:
    std::vector<std::shared_ptr<engine::AudioClip>> audios;

protected:
    void Awake() override;
};

// Keeps its audio source at the player's volume: music for a music source,
// the sound volume for everything else.
class audioManager final : public engine::Behaviour {
    ENGINE_COMPONENT(audioManager)
public:
    bool music = false;

protected:
    void Update() override;
};

}  // namespace game
