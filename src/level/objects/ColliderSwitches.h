#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {
class BoxCollider;
class MeshCollider;
}  // namespace engine

namespace game {

// Level surfaces that change once the bike is on them.

// A box that stops blocking once the bike touches it.
class DisableColliderss final : public engine::Behaviour {
    ENGINE_COMPONENT(DisableColliderss)
public:
    engine::Ref<engine::BoxCollider> coss;

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
};

// A mirror-like surface whose mesh stops blocking once the bike touches it.
class RemoveMeshColliderMirror final : public engine::Behaviour {
    ENGINE_COMPONENT(RemoveMeshColliderMirror)
public:
    engine::Ref<engine::MeshCollider> coss;

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
};

// A surface that turns slippery (or grippy) once the rider comes in.
class ChangeMaterialwhenCollide final : public engine::Behaviour {
    ENGINE_COMPONENT(ChangeMaterialwhenCollide)
public:
    engine::PhysicMaterial mat;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
