#include "engine/core/CallbackDispatch.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace engine {

template <class Fn>
void CallbackDispatch::ToBehaviours(GameObject& receiver, std::string_view callback, Fn&& fn) {
    const Ref<GameObject> alive(&receiver);
    // By index: a callback may add components to the object.
    for (size_t i = 0; alive && receiver.activeInHierarchy() && i < receiver.components().size(); ++i)
        if (Behaviour* b = receiver.components()[i]->asBehaviour()) Lifecycle::Call(*b, callback, [&] { fn(*b); });
}

bool CallbackDispatch::Listens(const GameObject& receiver) {
    return receiver.activeInHierarchy() &&
           std::any_of(receiver.components().begin(), receiver.components().end(),
                       [](const std::unique_ptr<Component>& c) { return c->asBehaviour() != nullptr; });
}

void CallbackDispatch::TriggerEnter(GameObject& receiver, Collider& other) {
    ToBehaviours(receiver, "OnTriggerEnter", [&](Behaviour& b) { b.OnTriggerEnter(other); });
}

void CallbackDispatch::TriggerStay(GameObject& receiver, Collider& other) {
    ToBehaviours(receiver, "OnTriggerStay", [&](Behaviour& b) { b.OnTriggerStay(other); });
}

void CallbackDispatch::TriggerExit(GameObject& receiver, Collider& other) {
    ToBehaviours(receiver, "OnTriggerExit", [&](Behaviour& b) { b.OnTriggerExit(other); });
}

void CallbackDispatch::CollisionEnter(GameObject& receiver, const Collision& collision) {
    ToBehaviours(receiver, "OnCollisionEnter", [&](Behaviour& b) { b.OnCollisionEnter(collision); });
}

void CallbackDispatch::CollisionStay(GameObject& receiver, const Collision& collision) {
    ToBehaviours(receiver, "OnCollisionStay", [&](Behaviour& b) { b.OnCollisionStay(collision); });
}

void CallbackDispatch::CollisionExit(GameObject& receiver, const Collision& collision) {
    ToBehaviours(receiver, "OnCollisionExit", [&](Behaviour& b) { b.OnCollisionExit(collision); });
}

}  // namespace engine
