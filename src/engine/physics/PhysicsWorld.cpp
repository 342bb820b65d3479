#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Application.h"
#include "engine/physics/internal/Simulation.h"

namespace engine {

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : simulation_(std::make_unique<physics::Simulation>(settings)) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    Application& app = Application::current();
    if (PhysicsWorld* world = app.GetSystem<PhysicsWorld>()) return *world;
    return app.AddSystem(std::make_unique<PhysicsWorld>(PhysicsSettings::Load(app.content())));
}

PhysicsWorld* PhysicsWorld::Find() {
    return Application::exists() ? Application::current().GetSystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::FixedStep(float dt) { simulation_->Step(dt); }

void PhysicsWorld::SceneLoaded() { simulation_->PrepareStaticShapes(); }

const PhysicsProfile& PhysicsWorld::profile() const { return simulation_->profile(); }

}  // namespace engine
