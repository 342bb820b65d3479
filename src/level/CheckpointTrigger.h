#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"
#include "engine/math/Color.h"

namespace engine {
class AudioSource;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

// A checkpoint with signal lights and a sound. It records the rider's own
// position for a respawn; it leaves the HUD markers alone.
class CheckpointTrigger final : public engine::Behaviour {
    ENGINE_COMPONENT(CheckpointTrigger)
public:
    static engine::Static<engine::Ref<engine::Transform>> lastPoint;
    static engine::Static<engine::Ref<engine::GameObject>> moto;
    static engine::Static<int> scoreAtLastPoint;

    engine::Ref<engine::GameObject> motorcyclePrefab;
    std::string tagToCheck = "Player";
    engine::Color activatedColor = engine::Color::green();
    engine::Ref<engine::MeshRenderer> objectToChangeColor;
    engine::Ref<engine::AudioSource> audioSource;
    int cp = 0;
    engine::Ref<engine::GameObject> totem;  // plays its animation once passed
    engine::Ref<engine::GameObject> redSignal;
    engine::Ref<engine::GameObject> greenSignal;

    // A fresh bike at the last point, with the score it had there.
    void Reset();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

// The plainest checkpoint: remembers itself as the last point and lights up.
class Checkpoint2 final : public engine::Behaviour {
    ENGINE_COMPONENT(Checkpoint2)
public:
    static engine::Static<engine::Ref<engine::Transform>> lastPoint;
    static engine::Static<engine::Ref<engine::GameObject>> moto;

    engine::Ref<engine::GameObject> motorcyclePrefab;
    std::string tagToCheck = "Player";
    engine::Color activatedColor = engine::Color::green();
    engine::Ref<engine::MeshRenderer> objectToChangeColor;
    engine::Ref<engine::AudioSource> audioSource;

    void Reset();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
