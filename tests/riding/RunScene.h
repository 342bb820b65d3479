#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "level/GameManager.h"
#include "riding/BodyTrigger.h"
#include "riding/Motorcycle_Controller.h"
#include "support/SdkTestApp.h"

namespace crash_test {

// One run of a level in the smallest gameplay scene: the level-run controller
// with its HUD and panels, a flat ground, a finish far ahead, a camera rig,
// and the real bike 0 from its prefab standing at the start.
class RunScene {
public:
    explicit RunScene(int level = 1);

    void Frames(int n) { app->RunFrames(n); }
    void Seconds(float s) { app->RunFor(s); }
    // The funnel events sent so far.
    std::vector<std::string> Events();

    // A box at `position`: a trigger zone, or a solid block when `trigger` is false.
    engine::GameObject& Box(const std::string& tag, const std::string& name, engine::Vector3 position,
                            engine::Vector3 size = {0.4f, 0.4f, 0.4f}, bool trigger = true);
    // Delivers the rider trigger's entry, stay or exit of `zone` as the physics would.
    void Enter(engine::GameObject& zone);
    void Stay(engine::GameObject& zone);
    void Leave(engine::GameObject& zone);
    engine::Vector3 RiderPosition() const;

    testing_support::SdkTestApp app;
    game::GameManager* manager = nullptr;
    game::Motorcycle_Controller* bike = nullptr;
    game::BodyTrigger* rider = nullptr;
    engine::GameObject* bikeRoot = nullptr;
    engine::GameObject* finish = nullptr;  // tagged "Complete": fireworks under its first child, camera spot second
    engine::GameObject* fireworks = nullptr;
    engine::GameObject* camera = nullptr;  // the rig, tagged "MainCamera", with its follow camera and animator
    engine::GameObject* hud = nullptr;
    engine::GameObject* failPanel = nullptr;
    engine::GameObject* completePanel = nullptr;
};

}  // namespace crash_test
