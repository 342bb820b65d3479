#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/sdk/Firebase.h"

namespace game {

// Starts Firebase Analytics once its dependencies are confirmed.
class HQX_FirebaseHandler : public engine::Behaviour {
    ENGINE_COMPONENT(HQX_FirebaseHandler)
public:
    engine::sdk::DependencyStatus dependencyStatus = engine::sdk::DependencyStatus::UnavailableOther;
    bool firebaseInitialized = false;

protected:
    void Start() override;

private:
    void OnDependenciesChecked(engine::sdk::DependencyStatus status);
};

}  // namespace game
