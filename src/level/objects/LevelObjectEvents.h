#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game::objects {

// Who touched a level object: the rider (and the bike's body) or a wheel.
bool IsRider(const engine::Collider& other);
bool IsWheel(const engine::Collider& other);
bool IsRiderOrWheel(const engine::Collider& other);

// A shown copy of an effect template at the given pose. Templates wait hidden
// in their level, and a copy keeps its template's own active flag.
engine::GameObject& ShowCopy(const engine::GameObject& original, engine::Vector3 position, engine::Quaternion rotation);

}  // namespace game::objects
