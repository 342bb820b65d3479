#include "level/objects/LevelObjectEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/Collider.h"

namespace game::objects {

bool IsRider(const engine::Collider& other) { return other.gameObject()->CompareTag("Player"); }

bool IsWheel(const engine::Collider& other) { return other.gameObject()->CompareTag("tyre"); }

bool IsRiderOrWheel(const engine::Collider& other) { return IsRider(other) || IsWheel(other); }

engine::GameObject& ShowCopy(const engine::GameObject& original, engine::Vector3 position,
                             engine::Quaternion rotation) {
    engine::GameObject& copy = *engine::Instantiate(original, position, rotation);
    copy.SetActive(true);
    return copy;
}

}  // namespace game::objects
