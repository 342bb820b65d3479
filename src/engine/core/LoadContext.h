#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Component;
class GameObject;

// The top objects of one content file as built, by the names the file gives
// them: reference paths written in that file start from these.
struct ReferenceScope {
    std::vector<std::pair<std::string, GameObject*>> roots;
};

// State of one content load: where we are (for error messages) and the object
// references that can only be resolved once the whole tree exists.
class LoadContext {
public:
    std::string file;                     // content file being read
    std::string objectPath;               // "Root/Child" of the object being read
    std::string field;                    // "Type.field" being read
    ReferenceScope* scope = nullptr;      // the file being read
    ReferenceScope* outermost = nullptr;  // the scene: paths starting with '/'

    // Resolves a path once the tree is complete. The callback throws
    // FieldError when the object found does not fit.
    void DeferReference(std::string path, std::function<void(GameObject*)> assign);

    struct PendingReference {
        std::string path, file, objectPath, field;
        ReferenceScope* scope;
        std::function<void(GameObject*)> assign;
    };
    std::vector<PendingReference>& pending() { return pending_; }

private:
    std::vector<PendingReference> pending_;
};

// Maps originals to copies while an object tree is being duplicated, so that
// references inside the tree point at the copy afterwards.
class CopyContext {
public:
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;

    GameObject* map(GameObject* original) const;
    Component* map(Component* original) const;
};

}  // namespace engine
