/*
 * Builds objects around a Transform, switches them on and off, attaches components and looks live
 * objects up by name, path or tag. State changes happen here first and are then handed to
 * Lifecycle, which runs the component callbacks, so those callbacks already see the new state.
 * Changes to the component list also bump the Hierarchy revision.
 */
#include "engine/core/GameObject.h"

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/Hierarchy.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"

namespace engine {

// The Transform goes in as the first component and is its own transform_, so code reaching it
// through any component works alike.
GameObject::GameObject(std::string n) : name(std::move(n)) {
    auto t = std::make_unique<Transform>();
    t->owner_ = this;
    transform_ = t->transform_ = t.get();
    components_.push_back(std::move(t));
    Hierarchy::Changed();
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    GameObject* object = Application::current().scenes().active().CreateObject(std::move(name));
    Lifecycle::Activated(*object);
    return object;
}

bool GameObject::activeInHierarchy() const {
    // Climbs to the root and stops at the first inactive ancestor. A root counts as active only
    // inside a live scene.
    for (const GameObject* o = this;; o = o->transform_->parent()->gameObject()) {
        if (!o->activeSelf_) return false;
        if (!o->transform_->parent()) return o->scene_ && o->scene_->live();
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Sampled before and after the flag changes, because under an inactive parent both are false
    // and no callback may run.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    const bool nowActive = activeInHierarchy();
    if (!wasActive && nowActive) Lifecycle::Activated(*this);
    if (wasActive && !nowActive) Lifecycle::Deactivated(*this);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) throw std::invalid_argument("component type " + type.name + " cannot be created");
    if (type.isA(Transform::StaticType())) throw std::invalid_argument("an object has exactly one Transform");
    std::unique_ptr<Component> component = type.create();
    component->owner_ = this;
    component->transform_ = transform_;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    Hierarchy::Changed();
    // Must come last: Awake and OnEnable can run inside this call and need the owner, the
    // transform and the list entry in place.
    Lifecycle::ComponentAdded(*raw);
    return raw;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos)
        return Application::current().scenes().FindActive([&](GameObject& o) { return o.name == nameOrPath; });
    std::string_view path = nameOrPath.front() == '/' ? nameOrPath.substr(1) : nameOrPath;
    const size_t slash = path.find('/');
    // "/A/B/C" gives the root name "A" and the rest "B/C", which is searched below that root.
    const std::string_view rootName = path.substr(0, slash), rest = path.substr(slash + 1);
    GameObject* found = nullptr;
    Application::current().scenes().ForEachLiveScene([&](Scene& scene) {
        for (GameObject* root : scene.rootObjects()) {
            if (found || root->name != rootName) continue;
            Transform* t = root->transform()->Find(rest);
            if (t && t->gameObject()->activeInHierarchy()) found = t->gameObject();
        }
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    return Application::current().scenes().FindActive([&](GameObject& o) { return o.tag == t; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    std::vector<GameObject*> out;
    Application::current().scenes().FindActive([&](GameObject& o) {
        if (o.tag == t) out.push_back(&o);
        // Returning false rejects every object, so the search goes on through all of them while
        // matches collect in out.
        return false;
    });
    return out;
}

}  // namespace engine
