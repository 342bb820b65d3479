#pragma once

#include <memory>

#include "engine/core/System.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {

namespace physics {
class Simulation;
}

// Time spent in the world's fixed steps since it was made, for benchmarks.
struct PhysicsProfile {
    int steps = 0;
    double totalSeconds = 0.0;   // whole FixedStep
    double solverSeconds = 0.0;  // inside Bullet's own stepping
};

// The rigid-body world of the running Application. It joins the Application
// the first time anything needs it. Each fixed step it takes in what code
// changed (components, fields, moved transforms), steps the simulation, writes
// the bodies' poses to their transforms and then delivers trigger and
// collision callbacks.
class PhysicsWorld final : public System {
public:
    explicit PhysicsWorld(const PhysicsSettings& settings);
    ~PhysicsWorld() override;

    // The current Application's world, made and added on first use.
    static PhysicsWorld& Get();
    // Null while no world has been made.
    static PhysicsWorld* Find();

    void FixedStep(float dt) override;
    void SceneLoaded() override;
    const PhysicsProfile& profile() const;
    physics::Simulation& simulation() { return *simulation_; }

private:
    std::unique_ptr<physics::Simulation> simulation_;
};

}  // namespace engine
