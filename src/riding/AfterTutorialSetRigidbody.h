#pragma once

#include "engine/core/ComponentMacros.h"
#include "riding/PlayerZone.h"

namespace engine {
class Rigidbody;
}

namespace game {

// After a lesson: sets the bike body's mass and drags once, then switches
// itself off. The body is the one tagged "Player" when the zone starts.
class AfterTutorialBodyZone : public PlayerZone {
    ENGINE_COMPONENT(AfterTutorialBodyZone)
public:
    engine::Ref<engine::Rigidbody> body;

protected:
    AfterTutorialBodyZone(float drag, float angularDrag) : drag_(drag), angularDrag_(angularDrag) {}
    void Start() override;
    void Fire() final;

private:
    float drag_, angularDrag_;
};

// Heavily damped (drag 15), for the lesson's end.
class AfterTutorialSetRigidbody final : public AfterTutorialBodyZone {
    ENGINE_COMPONENT(AfterTutorialSetRigidbody)
public:
    AfterTutorialSetRigidbody() : AfterTutorialBodyZone(15.0f, 2.0f) {}
};

// Back to the riding drags.
class AfterTutorialSetRigidbodyDiabale final : public AfterTutorialBodyZone {
    ENGINE_COMPONENT(AfterTutorialSetRigidbodyDiabale)
public:
    AfterTutorialSetRigidbodyDiabale() : AfterTutorialBodyZone(1.0f, 2.5f) {}
};

}  // namespace game
