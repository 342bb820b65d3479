#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class ContentLibrary;
class GameObject;
class Component;
class Scene;

// The scenes of the running game: the build order, the loaded scenes, the
// scene of persistent objects and the hidden one that holds prefab templates.
// Loads, unloads and destruction requested during a frame happen at its end.
class SceneRegistry {
public:
    explicit SceneRegistry(ContentLibrary& content);
    ~SceneRegistry();

    const std::vector<std::string>& buildOrder() const { return buildOrder_; }
    int BuildIndexOf(std::string_view name) const;  // -1 when not in the build

    Scene& active();
    Scene* Find(std::string_view name);
    Scene& persistent() { return *persistent_; }
    Scene& templates() { return *templates_; }
    void SetActive(Scene& scene) { active_ = &scene; }
    int loadedCount() const { return static_cast<int>(loaded_.size()); }
    // Every scene loaded since start-up, in order, additive ones too.
    const std::vector<std::string>& loadHistory() const { return loadHistory_; }

    void RequestLoad(std::string name, bool additive);
    void RequestUnload(std::string name);
    bool loadPending() const { return !requests_.empty(); }
    // Replaces (or adds to) the loaded scenes right now. Throws ContentError.
    Scene& LoadNow(const std::string& name, bool additive = false);

    void MarkForDestroy(GameObject& object, double dueGameTime);
    void MarkForDestroy(Component& component, double dueGameTime);
    void DestroyNow(GameObject& object);
    void MoveToPersistent(GameObject& object);

    // End-of-frame work, in the frame loop's order.
    void ProcessDestroys(double gameTime);
    void ProcessRequests();
    void UnloadAll();

    void ForEachLiveScene(const std::function<void(Scene&)>& fn);
    // Depth-first over the active objects of the live scenes; stops at the first for which fn is true.
    GameObject* FindActive(const std::function<bool(GameObject&)>& fn);

private:
    struct Request {
        std::string name;
        bool additive = false;
        bool unload = false;
    };
    struct PendingDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double due;
    };

    void Unload(Scene& scene);
    void DestroyComponentNow(Component& component);

    ContentLibrary& content_;
    std::vector<std::string> buildOrder_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> templates_;
    Scene* active_ = nullptr;
    std::vector<Request> requests_;
    std::vector<PendingDestroy> destroys_;
    std::vector<std::string> loadHistory_;
};

}  // namespace engine
