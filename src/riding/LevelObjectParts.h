#pragma once

#include <string_view>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace game {

// What zones and contacts do to the level objects they meet. A part that must be
// there and is not throws, so only that one effect fails.
namespace parts {

engine::GameObject& Child(engine::GameObject& object, int index);
engine::GameObject& Parent(engine::GameObject& object);
void EnableAnimator(engine::GameObject& object);
void EnableAnimatorIfAny(engine::GameObject& object);
void PlaySoundIfAny(engine::GameObject& object);
void SetBoxColliderEnabled(engine::GameObject& object, bool enabled);
// Starts the object's mover, at `velocity` units per second when given.
void StartMover(engine::GameObject& object);
void StartMover(engine::GameObject& object, engine::Vector3 velocity);
void StopMover(engine::GameObject& object);
// Unless it has a body already: one of `mass`; returns the object's body.
engine::Rigidbody& BodyOf(engine::GameObject& object, float mass);
// The rear wheel held still or let go.
void FreezeWheel(engine::Rigidbody& wheel);
void UnfreezeWheel(engine::Rigidbody& wheel);
bool Contains(std::string_view text, std::string_view part);
// The camera rig a zone or contact moves: its own when set (a bike prefab cannot name the scene's),
// else the run's camera.
engine::GameObject& CameraRig(engine::GameObject* own);

}  // namespace parts

}  // namespace game
