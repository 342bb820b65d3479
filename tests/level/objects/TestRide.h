#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "support/TestApp.h"

namespace objects_test {

// One of the shipped free rides over level pieces (content/scenes/test), ridden at full throttle.
// `level` stands in for the level being played once the ride has started, for pieces that act
// differently on some levels.
struct TestRide {
    TestRide(const std::string& scene, int level);
    void Load();
    // Runs until `done` holds, at most `seconds`; the time it took, or a negative number.
    float RunUntil(const std::function<bool()>& done, float seconds);
    static engine::GameObject& Object(const std::string& path);

    testing_support::TestApp app{testing_support::RepoContent()};
    std::string scene;
    int level;
};

}  // namespace objects_test
