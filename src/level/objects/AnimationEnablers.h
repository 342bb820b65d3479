#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"

namespace engine {
class Animator;
}

namespace game {

// Level pieces whose animation waits for the rider (a log that jumps, a raft,
// a falling block): the animator is frozen at the start and released when
// the zone is entered.
class HeldAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(HeldAnimation)
public:
    engine::Ref<engine::Animator> anim;

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // Who releases it: the rider unless a member says otherwise.
    virtual bool Releases(const engine::Collider& other) const;
    virtual void Release();
};

// Released by anything that enters.
class EnableAnimLevel3 final : public HeldAnimation {
    ENGINE_COMPONENT(EnableAnimLevel3)
protected:
    bool Releases(const engine::Collider&) const override { return true; }
};

// Released, and the zone goes, except on the level that keeps it.
class EnabeleAnimation final : public HeldAnimation {
    ENGINE_COMPONENT(EnabeleAnimation)
public:
protected:
    void Release() override;
};

// Released `timerrr` seconds after the rider passes.
class EnableAnimationWithTime final : public HeldAnimation {
    ENGINE_COMPONENT(EnableAnimationWithTime)
public:
    float timerrr = 0.0f;
    void EnalbeAnim();

protected:
    void Release() override { Invoke("EnalbeAnim", timerrr); }
};

// Released `timeToEnable` seconds after the rider passes, and the zone goes.
class EnabaleAnimationWithTime final : public HeldAnimation {
    ENGINE_COMPONENT(EnabaleAnimationWithTime)
public:
    float timeToEnable = 0.0f;
    void OnAnim();

protected:
    void Release() override { Invoke("OnAnim", timeToEnable); }
};

// Frozen (if there is one) until a loose piece tagged "Breakable" comes in,
// which then falls freely.
class EnabelAnimator final : public HeldAnimation {
    ENGINE_COMPONENT(EnabelAnimator)
protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// Two animators held until the rider passes.
class AnimaionEnablerForLevel22 final : public engine::Behaviour {
    ENGINE_COMPONENT(AnimaionEnablerForLevel22)
public:
    std::vector<engine::Ref<engine::Animator>> anim;

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// A stone that starts jumping when a wheel reaches it.
class ANimatedLoggg final : public engine::Behaviour {
    ENGINE_COMPONENT(ANimatedLoggg)
public:
    engine::Ref<engine::Animator> stoneJump;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

// Starts an animator the rider passes (a raft); it runs from the start until then.
class enableRaftAnim final : public engine::Behaviour {
    ENGINE_COMPONENT(enableRaftAnim)
public:
    engine::Ref<engine::Animator> anim;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

// Starts its own animator when the rider passes.
class setAnimatorOn final : public engine::Behaviour {
    ENGINE_COMPONENT(setAnimatorOn)
protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

// Water that splashes when the boat's gear reaches it.
class waterSplash final : public engine::Behaviour {
    ENGINE_COMPONENT(waterSplash)
protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

// An animation that plays until the rider arrives, with the camera it needs;
// both stop there, and the zone goes.
class DisableAnimation final : public engine::Behaviour {
    ENGINE_COMPONENT(DisableAnimation)
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> cams;

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// A speed-up zone and its end; the flag is kept for content, nothing reads it.
class AnimationSpeedUp final : public engine::Behaviour {
    ENGINE_COMPONENT(AnimationSpeedUp)
public:
    static engine::Static<bool> isSpeedUp;

protected:
    void Start() override { isSpeedUp = false; }
    void OnTriggerEnter(engine::Collider& other) override;
};

class AnimationSpeedDownBreak final : public engine::Behaviour {
    ENGINE_COMPONENT(AnimationSpeedDownBreak)
protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
