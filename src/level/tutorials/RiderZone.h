#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// A lesson or HUD zone the bike sets off: by its body (the collider tagged "Player") and,
// where `byWheels` says so, by either wheel (tagged "tyre").
class RiderZone : public engine::Behaviour {
    ENGINE_COMPONENT(RiderZone)
protected:
    explicit RiderZone(bool byWheels = false) : byWheels_(byWheels) {}
    virtual void Fire() = 0;
    void OnTriggerEnter(engine::Collider& other) final;
    // One-shot zones hide themselves once they have fired.
    void HideSelf();

private:
    bool byWheels_;
};

}  // namespace game
