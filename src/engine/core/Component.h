#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;
struct TypeInfo;

// Something attached to a GameObject. The engine calls the lifecycle hooks:
// Awake once when the object is first active, OnEnable/OnDisable as it becomes
// active and enabled or stops being so, Start once before the first frame's
// work, OnDestroy when it is destroyed (only if it was ever awoken).
class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const { return transform_; }
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    static const TypeInfo& StaticType();
    virtual const TypeInfo& typeInfo() const { return StaticType(); }
    // This component as a Behaviour, or null: callbacks ask it of every component, and a virtual call
    // is far cheaper than a dynamic_cast.
    virtual Behaviour* asBehaviour() { return nullptr; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Lifecycle;

    GameObject* owner_ = nullptr;
    Transform* transform_ = nullptr;  // the owner's, which it keeps for life
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool live_ = false;  // OnEnable delivered and OnDisable not yet
    bool destroying_ = false;
};

}  // namespace engine
