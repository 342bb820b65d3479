#include "engine/core/SceneRegistry.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Hierarchy.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

namespace engine {

SceneRegistry::SceneRegistry(ContentLibrary& content)
    : content_(content),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      templates_(std::make_unique<Scene>("Prefabs", -1, /*live=*/false)) {
    if (std::filesystem::exists(content.root() / "build.json")) buildOrder_ = content.BuildOrder();
    loaded_.push_back(std::make_unique<Scene>("Untitled", -1));
    active_ = loaded_.back().get();
}

SceneRegistry::~SceneRegistry() = default;

int SceneRegistry::BuildIndexOf(std::string_view name) const {
    auto it = std::find(buildOrder_.begin(), buildOrder_.end(), name);
    return it == buildOrder_.end() ? -1 : static_cast<int>(it - buildOrder_.begin());
}

Scene& SceneRegistry::active() { return *active_; }

Scene* SceneRegistry::Find(std::string_view name) {
    for (auto& s : loaded_)
        if (s->name() == name) return s.get();
    return nullptr;
}

void SceneRegistry::RequestLoad(std::string name, bool additive) {
    requests_.push_back({std::move(name), additive, false});
}

void SceneRegistry::RequestUnload(std::string name) { requests_.push_back({std::move(name), false, true}); }

Scene& SceneRegistry::LoadNow(const std::string& name, bool additive) {
    if (!additive) {
        while (!loaded_.empty()) Unload(*loaded_.back());
        destroys_.clear();
    }
    auto scene = std::make_unique<Scene>(name, BuildIndexOf(name), /*live=*/false);
    const std::vector<GameObject*> roots = content_.BuildScene(name, *scene);
    Scene& added = *scene;
    loaded_.push_back(std::move(scene));
    loadHistory_.push_back(name);
    if (!additive) active_ = &added;
    Application::current().time().levelLoadTime = Application::current().time().time;
    added.live_ = true;
    for (GameObject* root : roots)
        if (root->scene() == &added) Lifecycle::Activated(*root);
    Application::current().SceneLoaded();
    spdlog::info("scene {} loaded ({} objects)", name, added.objectCount());
    return added;
}

void SceneRegistry::Unload(Scene& scene) {
    // Everyone hears OnDisable before anyone hears OnDestroy, so teardown code
    // can still look at its neighbours.
    const std::vector<GameObject*> roots = scene.rootObjects();
    for (GameObject* root : roots)
        if (root->activeInHierarchy()) Lifecycle::Deactivated(*root);
    scene.live_ = false;
    for (GameObject* root : roots) DestroyNow(*root);
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& s) { return s.get() == &scene; });
    if (active_ == &scene) active_ = nullptr;
    loaded_.erase(it);
    if (!active_ && !loaded_.empty()) active_ = loaded_.front().get();
}

void SceneRegistry::UnloadAll() {
    while (!loaded_.empty()) Unload(*loaded_.back());
    for (Scene* s : {persistent_.get(), templates_.get()}) {
        const std::vector<GameObject*> roots = s->rootObjects();
        for (GameObject* root : roots) DestroyNow(*root);
    }
    destroys_.clear();
}

void SceneRegistry::MarkForDestroy(GameObject& object, double dueGameTime) {
    destroys_.push_back({&object, nullptr, dueGameTime});
}

void SceneRegistry::MarkForDestroy(Component& component, double dueGameTime) {
    destroys_.push_back({nullptr, &component, dueGameTime});
}

void SceneRegistry::DestroyNow(GameObject& object) {
    if (object.destroying_) return;
    if (object.activeInHierarchy()) Lifecycle::Deactivated(object);
    std::vector<GameObject*> subtree;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        o.destroying_ = true;
        subtree.push_back(&o);
        for (Transform* child : o.transform()->children()) collect(*child->gameObject());
    };
    collect(object);
    for (GameObject* o : subtree)
        for (size_t i = 0; i < o->components_.size(); ++i) Lifecycle::Destroying(*o->components_[i]);
    Transform& t = *object.transform();
    if (Transform* parent = t.parent()) {
        std::erase(parent->children_, &t);
        t.parent_ = nullptr;
        Hierarchy::Changed();
    }
    // Children first, so no object outlives the parent its transform points at.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it)
        if (Scene* s = (*it)->scene()) s->Release(**it).reset();
}

void SceneRegistry::DestroyComponentNow(Component& component) {
    GameObject& owner = *component.gameObject();
    Lifecycle::Destroying(component);
    std::erase_if(owner.components_, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    Hierarchy::Changed();
}

void SceneRegistry::MoveToPersistent(GameObject& object) {
    GameObject& root = *object.transform()->root()->gameObject();
    if (root.scene() == persistent_.get()) return;
    persistent_->Adopt(root);
}

void SceneRegistry::ProcessDestroys(double gameTime) {
    std::vector<PendingDestroy> due;
    std::erase_if(destroys_, [&](PendingDestroy& d) {
        if (d.due > gameTime) return false;
        due.push_back(std::move(d));
        return true;
    });
    for (auto& d : due) {
        if (GameObject* o = d.object.get())
            DestroyNow(*o);
        else if (Component* c = d.component.get())
            DestroyComponentNow(*c);
    }
}

void SceneRegistry::ProcessRequests() {
    std::vector<Request> requests;
    requests.swap(requests_);
    for (auto& r : requests) {
        if (r.unload) {
            if (Scene* s = Find(r.name)) Unload(*s);
        } else {
            LoadNow(r.name, r.additive);
        }
    }
}

void SceneRegistry::ForEachLiveScene(const std::function<void(Scene&)>& fn) {
    // Copy: a callback may load or unload.
    std::vector<Scene*> scenes;
    for (auto& s : loaded_) scenes.push_back(s.get());
    scenes.push_back(persistent_.get());
    for (Scene* s : scenes) fn(*s);
}

GameObject* SceneRegistry::FindActive(const std::function<bool(GameObject&)>& fn) {
    GameObject* found = nullptr;
    std::function<bool(GameObject&)> walk = [&](GameObject& o) {
        if (!o.activeSelf()) return false;
        if (fn(o)) {
            found = &o;
            return true;
        }
        for (Transform* child : o.transform()->children())
            if (walk(*child->gameObject())) return true;
        return false;
    };
    ForEachLiveScene([&](Scene& scene) {
        if (found) return;
        for (GameObject* root : scene.rootObjects())
            if (walk(*root)) return;
    });
    return found;
}

}  // namespace engine
