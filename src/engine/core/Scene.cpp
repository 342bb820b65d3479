#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, bool live)
    : name_(std::move(name)), buildIndex_(buildIndex), live_(live) {}

Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = object.get();
    Own(std::move(object));
    if (parent)
        raw->transform()->SetParent(parent, false);
    else
        AddRoot(*raw);
    return raw;
}

void Scene::AddRoot(GameObject& object) {
    if (std::find(roots_.begin(), roots_.end(), &object) == roots_.end()) roots_.push_back(&object);
}

void Scene::RemoveRoot(GameObject& object) { std::erase(roots_, &object); }

void Scene::Own(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    const size_t slot = object.sceneSlot_;
    std::unique_ptr<GameObject> owned = std::move(objects_[slot]);
    if (slot + 1 != objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->sceneSlot_ = slot;
    }
    objects_.pop_back();
    RemoveRoot(object);
    owned->scene_ = nullptr;
    return owned;
}

void Scene::Adopt(GameObject& object) {
    Scene* from = object.scene_;
    if (from == this) return;
    const bool isRoot = object.transform()->parent() == nullptr;
    Own(from->Release(object));
    for (Transform* child : object.transform()->children()) Adopt(*child->gameObject());
    if (isRoot) AddRoot(object);
}

}  // namespace engine
