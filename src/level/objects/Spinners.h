#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

// Props that turn or glide by themselves every frame: fans, rotors, blades,
// signs, save-point markers.

// Spins by its object's name ("Main_Rotor", "Blade", "fan", ...); a name may
// pick several spins, each applied.
class rotationscript final : public engine::Behaviour {
    ENGINE_COMPONENT(rotationscript)
protected:
    void Update() override;
};

// Turns about up at 100 degrees per second from where it started.
class Rotate final : public engine::Behaviour {
    ENGINE_COMPONENT(Rotate)
public:
    engine::Vector3 angle;

protected:
    void Start() override;
    void Update() override;
};

// Turns and moves at set rates, in the world or in its own space.
class Rotate_Move final : public engine::Behaviour {
    ENGINE_COMPONENT(Rotate_Move)
public:
    float TurnX = 0.0f, TurnY = 0.0f, TurnZ = 0.0f;
    float MoveX = 0.0f, MoveY = 0.0f, MoveZ = 0.0f;
    bool World = false;

protected:
    void Update() override;
};

// Eases toward a set rotation, the further the longer the game has run.
class lerpRotation final : public engine::Behaviour {
    ENGINE_COMPONENT(lerpRotation)
public:
    engine::Quaternion _targetRotation = engine::Quaternion::identity();
    float speed = 0.05f;

protected:
    void Update() override;
};

// Glides toward another object's local position.
class translate_Gola final : public engine::Behaviour {
    ENGINE_COMPONENT(translate_Gola)
public:
    engine::Ref<engine::GameObject> targetPosition;
    float smoothFactor = 0.9f;

protected:
    void Update() override;
};

}  // namespace game
