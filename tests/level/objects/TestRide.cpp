/*
 * Loads a ride scene, holds the throttle down and advances frame by frame until a test's condition
 * holds. The constructor ends in Load, which can be called again to start the same ride over.
 */
#include "TestRide.h"

#include <stdexcept>

#include "engine/core/SceneRegistry.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "menus/levelselect/Level_Selection.h"

namespace objects_test {

TestRide::TestRide(const std::string& scene, int level) : scene(scene), level(level) { Load(); }

void TestRide::Load() {
    game::Level_Selection::levelindex = 0;
    app->scenes().LoadNow(scene);
    app->RunFrames(2);
    // The wanted level is set after the scene has run two frames under level 0, so objects start
    // up with 0 and meet the real number during the ride.
    game::Level_Selection::levelindex = level;
    engine::InputScript throttle = engine::ParseInputScript("0 throttle down");
    // The script's step is at 0, so it is moved to the present on the realtime clock.
    throttle.steps.front().time += app->time().realtime;
    engine::InputSystem::Of(*app).Play(std::move(throttle));
}

float TestRide::RunUntil(const std::function<bool()>& done, float seconds) {
    const float start = app->time().time;
    while (app->time().time - start < seconds) {
        // Tested before the frame runs, so a condition that already holds gives 0 and no frame
        // passes.
        if (done()) return app->time().time - start;
        app->RunFrames(1);
    }
    return -1.0f;
}

engine::GameObject& TestRide::Object(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    if (!object) throw std::runtime_error("no object " + path);
    return *object;
}

}  // namespace objects_test
