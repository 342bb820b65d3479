#pragma once

#include <string_view>

namespace engine {

class Behaviour;
class Collider;
class GameObject;
struct Collision;

// Delivers the callbacks engine systems raise (trigger and collision contacts)
// to every behaviour of an active object, each guarded like any other
// callback. Disabled behaviours hear them too, so a contact can switch a
// behaviour on. A callback may deactivate or destroy the object: delivery then stops.
class CallbackDispatch {
public:
    static void TriggerEnter(GameObject& receiver, Collider& other);
    static void TriggerStay(GameObject& receiver, Collider& other);
    static void TriggerExit(GameObject& receiver, Collider& other);
    static void CollisionEnter(GameObject& receiver, const Collision& collision);
    static void CollisionStay(GameObject& receiver, const Collision& collision);
    static void CollisionExit(GameObject& receiver, const Collision& collision);
    // Whether a callback to the object would reach a behaviour: with none, nothing need be built for it.
    static bool Listens(const GameObject& receiver);

private:
    template <class Fn>
    static void ToBehaviours(GameObject& receiver, std::string_view callback, Fn&& fn);
};

}  // namespace engine
