#pragma once

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"

namespace engine {

// Deep copy of an object tree (a prefab or a scene object) into the active
// scene, or under `parent`. References inside the tree point at the copy.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T& originalComponent, Transform* parent = nullptr) requires std::is_base_of_v<Component, T> {
    const GameObject& source = *originalComponent.gameObject();
    GameObject* copy = Instantiate(source, parent);
    // The same component on the copy: same position among the object's components.
    const auto& from = source.components();
    for (size_t i = 0; i < from.size(); ++i)
        if (from[i].get() == &originalComponent) return static_cast<T*>(copy->components()[i].get());
    return nullptr;
}

// The prefab file's object (built once, never live itself): give it to Instantiate.
GameObject& LoadPrefab(const std::string& contentPath);

// Removes the object (with its children) or the component at the end of the
// frame, or once `delay` seconds of game time have passed.
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component, float delay = 0.0f);
void DestroyImmediate(GameObject* object);

// Keeps the object's root alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    Application::current().scenes().FindActive([&](GameObject& o) { return (found = o.GetComponent<T>()) != nullptr; });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    Application::current().scenes().FindActive([&](GameObject& o) {
        for (T* c : o.GetComponents<T>()) out.push_back(c);
        return false;
    });
    return out;
}

}  // namespace engine
