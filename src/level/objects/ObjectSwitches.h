#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Level objects that appear, vanish or come loose as the rider passes.

// Shown from the start, hidden when the rider passes.
class OffAnObject final : public engine::Behaviour {
    ENGINE_COMPONENT(OffAnObject)
public:
    engine::Ref<engine::GameObject> objectToOn;

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// Hidden from the start, shown (if there is one) when the rider passes.
class OnAnObject final : public engine::Behaviour {
    ENGINE_COMPONENT(OnAnObject)
public:
    engine::Ref<engine::GameObject> objectToOn;

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// The zone removes itself 0.7 s after the rider passes.
class disableGameObject final : public engine::Behaviour {
    ENGINE_COMPONENT(disableGameObject)
protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

// The zone removes `objectToHide` 0.7 s after the rider passes.
class DISABLEGAMEOBJECTS final : public engine::Behaviour {
    ENGINE_COMPONENT(DISABLEGAMEOBJECTS)
public:
    engine::Ref<engine::GameObject> objectToHide;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

// Removes `objectToHide` when the rider passes; on the helicopter level the
// level's camera comes back too.
class DisableGameObjectLevel29 final : public engine::Behaviour {
    ENGINE_COMPONENT(DisableGameObjectLevel29)
public:
    engine::Ref<engine::GameObject> objectToHide;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

// Removes its object `DestroyAfter` seconds after it starts, if destructible.
class Destroyer final : public engine::Behaviour {
    ENGINE_COMPONENT(Destroyer)
public:
    bool isDestructable = false;
    float DestroyAfter = 0.0f;

protected:
    void Start() override;
};

// Leaves its parent when enabled, so it stays where it is while the parent moves on.
class unparent final : public engine::Behaviour {
    ENGINE_COMPONENT(unparent)
protected:
    void OnEnable() override;
};

// Shows `Loading` whenever it is enabled.
class Onenabex final : public engine::Behaviour {
    ENGINE_COMPONENT(Onenabex)
public:
    engine::Ref<engine::GameObject> Loading;

protected:
    void OnEnable() override;
};

// Lights the active bike's fire when the rider passes.
class EnableFireeeLevel33 final : public engine::Behaviour {
    ENGINE_COMPONENT(EnableFireeeLevel33)
protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

// Boats belong to the first twenty levels' water only.
class BoatsHiding final : public engine::Behaviour {
    ENGINE_COMPONENT(BoatsHiding)
public:
    engine::Ref<engine::GameObject> boats;

protected:
    void Start() override;
};

}  // namespace game
