#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// The simple finish and crash trigger of the bike templates: "Finish" ends the
// ride and waits for Space or a tap to load the next scene; anything else but
// a checkpoint is a crash with its three sounds.
class BodyTrigger2 final : public engine::Behaviour {
    ENGINE_COMPONENT(BodyTrigger2)
public:
    static engine::Static<bool> finish;

    bool nextLevel = false;
    std::shared_ptr<engine::AudioClip> bonesCrackSound;
    std::shared_ptr<engine::AudioClip> hitSound;
    std::shared_ptr<engine::AudioClip> oohCrowdSound;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::AudioSource> bonesCrack_;
    engine::Ref<engine::AudioSource> hit_;
    engine::Ref<engine::AudioSource> oohCrowd_;
};

}  // namespace game
