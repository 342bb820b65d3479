#pragma once

namespace engine {

// A platform service that takes part in the frame: input, physics, audio,
// rendering. The Application calls these in the order of the frame loop.
class System {
public:
    virtual ~System() = default;
    // Start of the frame, before any component runs: read input.
    virtual void BeginFrame() {}
    // After every component's FixedUpdate: advance the simulation by dt and
    // deliver its callbacks.
    virtual void FixedStep(float /*dt*/) {}
    // After destruction and scene loads: draw, play.
    virtual void EndFrame() {}
    // A scene was built and woke: work its first frame would otherwise do can be done now.
    virtual void SceneLoaded() {}
};

}  // namespace engine
