/*
 * Drives component callbacks in the order Awake, OnEnable, Start, then OnDisable and OnDestroy,
 * with flags on each component guarding against repeats. Activation and deactivation walk an
 * object's components and then its active children. Enabling a component only queues its Start,
 * which RunPendingStarts delivers later.
 */
#include "engine/core/Lifecycle.h"

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Hierarchy.h"
#include "engine/core/Reflection.h"

namespace engine {

// Prepends each ancestor's name, so C under B under A gives "A/B/C".
std::string ObjectPath(const GameObject& object) {
    std::string path = object.name;
    for (const Transform* t = object.transform()->parent(); t; t = t->parent())
        path.insert(0, t->gameObject()->name + "/");
    return path;
}

void Lifecycle::ReportFailure(const Component& component, std::string_view callback, std::string_view what) {
    spdlog::error("{} of {} on '{}' failed: {}", callback, component.typeInfo().name,
                  component.gameObject() ? ObjectPath(*component.gameObject()) : "?", what);
}

void Lifecycle::Wake(Component& c) {
    if (c.awoken_) return;
    // Set before the call, so an Awake that leads back here does not run twice.
    c.awoken_ = true;
    Call(c, "Awake", [&] { c.Awake(); });
}

void Lifecycle::Enable(Component& c) {
    if (c.live_ || !c.enabled_ || c.destroying_ || !c.owner_->activeInHierarchy()) return;
    c.live_ = true;
    if (Behaviour* b = c.asBehaviour()) Application::current().behaviours().Add(*b);
    Call(c, "OnEnable", [&] { c.OnEnable(); });
    // live_ is tested again because OnEnable may have disabled the component, which then must not
    // queue a Start.
    if (!c.started_ && !c.startQueued_ && c.live_) {
        c.startQueued_ = true;
        Application::current().pendingStarts().emplace_back(&c);
    }
}

void Lifecycle::Disable(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    if (Behaviour* b = c.asBehaviour()) Application::current().behaviours().Remove(*b);
    Call(c, "OnDisable", [&] { c.OnDisable(); });
}

void Lifecycle::Activated(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    // Indexed, with size and activity read afresh each turn, since a callback may add components,
    // which can reallocate the vector, or deactivate the object.
    for (size_t i = 0; i < object.components_.size() && object.activeInHierarchy(); ++i) {
        Component& c = *object.components_[i];
        Wake(c);
        Enable(c);
    }
    // Copy: callbacks may reparent children.
    const std::vector<Transform*> children = object.transform()->children();
    for (Transform* child : children)
        if (child->parent() == object.transform() && child->gameObject()->activeSelf_) Activated(*child->gameObject());
}

void Lifecycle::Deactivated(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        Disable(c);
        // Runs for disabled behaviours too, for which Disable returns early.
        if (Behaviour* b = c.asBehaviour()) Application::current().scheduler().DropOwner(*b);
    }
    const std::vector<Transform*> children = object.transform()->children();
    for (Transform* child : children)
        if (child->parent() == object.transform() && child->gameObject()->activeSelf_)
            Deactivated(*child->gameObject());
}

void Lifecycle::ComponentEnabled(Component& component) {
    Wake(component);
    Enable(component);
}

void Lifecycle::ComponentDisabled(Component& component) { Disable(component); }

void Lifecycle::ComponentAdded(Component& component) {
    // On an inactive object nothing runs yet; Activated wakes the component once the object
    // becomes active.
    if (!component.owner_->activeInHierarchy()) return;
    Wake(component);
    Enable(component);
}

void Lifecycle::Destroying(Component& c) {
    Disable(c);
    if (Behaviour* b = c.asBehaviour()) Application::current().scheduler().DropOwner(*b);
    // OnDestroy pairs with Awake: a component that never woke gets none, and destroying_ keeps a
    // second call from repeating it.
    if (c.awoken_ && !c.destroying_) {
        c.destroying_ = true;
        Call(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    // Also marks components that never woke, so GetComponent skips them from now on.
    c.destroying_ = true;
    Hierarchy::Changed();
}

void Lifecycle::RunPendingStarts() {
    auto& pending = Application::current().pendingStarts();
    // Starts may enable more components; keep going until none are left.
    for (int round = 0; round < 64 && !pending.empty(); ++round) {
        std::vector<Ref<Component>> batch;
        // Swapping empties the shared queue, so Starts queued by these callbacks land in the next
        // round instead of growing the list being walked. After 64 rounds the remainder stays
        // queued for the next call.
        batch.swap(pending);
        for (auto& ref : batch) {
            Component* c = ref.get();
            if (!c) continue;
            // Cleared before the checks, so a component disabled while waiting can queue again in
            // Enable.
            c->startQueued_ = false;
            if (c->started_ || !c->live_) continue;  // a disabled one queues again when enabled
            c->started_ = true;
            Call(*c, "Start", [&] { c->Start(); });
        }
    }
}

}  // namespace engine
