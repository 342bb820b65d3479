#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;

// A component with per-frame work: the base of every game component.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    // Calls the method registered under `method` after `seconds` of game time.
    void Invoke(std::string_view method, float seconds);
    void InvokeRepeating(std::string_view method, float seconds, float repeatRate);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;

    // Runs the routine at once up to its first wait; it then belongs to this component.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    static const TypeInfo& StaticType();
    const TypeInfo& typeInfo() const override { return StaticType(); }
    Behaviour* asBehaviour() final { return this; }

protected:
    friend class Application;
    friend class Lifecycle;
    friend class CallbackDispatch;

    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class BehaviourList;
    int updateSlot_ = -1;
};

}  // namespace engine
