#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"
#include "engine/math/Color.h"

namespace engine {
class AudioSource;
class MeshRenderer;
}  // namespace engine

namespace game {

// A numbered checkpoint of a level: riding through records where a respawn
// puts the bike, turns the HUD markers up to its number green and reports it.
class Checkpoint final : public engine::Behaviour {
    ENGINE_COMPONENT(Checkpoint)
public:
    static engine::Static<engine::Ref<Checkpoint>> inst;  // the last checkpoint that woke
    static engine::Static<engine::Ref<engine::GameObject>> moto;
    static engine::Static<int> lastCheckPoint;  // highest marker turned green in this run

    engine::Ref<engine::GameObject> motorcyclePrefab;
    std::string tagToCheck = "Player";
    engine::Color activatedColor = engine::Color::green();
    engine::Ref<engine::MeshRenderer> objectToChangeColor;
    engine::Ref<engine::AudioSource> audioSource;
    int cp = 0;  // 1 to 5; 0 or less records the position and touches no marker

    void CheckPointColorChanger();
    void motoEnable();
    void LevelStartFunnelInitilize() {}
    void LevelCompleteFunnelInitilize() {}

protected:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
