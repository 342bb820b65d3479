#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace engine {
class AudioSource;
}

namespace game {

// A rider zone whose effect its own object name picks: a coin or a ring to
// collect, a bridge stick that lets its bridge fall, planks and bridges that
// start moving, fires that open.
class triggerscript final : public engine::Behaviour {
    ENGINE_COMPONENT(triggerscript)
public:
    engine::Ref<engine::GameObject> rotatingPlane;
    engine::Ref<engine::GameObject> bridgeAnimator;
    engine::Ref<engine::GameObject> downPlank;
    engine::Ref<engine::GameObject> upPlank;
    engine::Ref<engine::GameObject> planks_animator;
    engine::Ref<engine::GameObject> Hitparticle;
    engine::Ref<engine::GameObject> Hitparticle1;
    engine::Ref<engine::AudioSource> checkpointClip;
    engine::Ref<engine::AudioSource> coinAudio;
    engine::Ref<engine::GameObject> mainCamera;
    std::vector<engine::Ref<engine::GameObject>> fireOpeners;

    // The bridge above this stick falls.
    void DropBridge();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
