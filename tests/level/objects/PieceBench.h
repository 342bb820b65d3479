#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "support/TestApp.h"

namespace objects_test {

// A shipped level piece (content/prefabs/pieces) alone in an empty scene, met by stand-ins for the
// rider and the wheels that the test moves by hand.
struct PieceBench {
    explicit PieceBench(const std::string& piece, engine::Vector3 at = {});

    // A kinematic ball with the tag of a wheel ("tyre") or of the rider ("Player").
    static engine::GameObject& Toucher(const std::string& tag, engine::Vector3 at);
    // Active copies of effect templates named `name` ("Explosion(Clone)").
    static int Copies(const std::string& name);
    // Runs up to `seconds` after the start and gives the times at which new copies appeared.
    std::vector<float> CopyTimesUntil(const std::string& name, float seconds);
    float now();

    testing_support::TestApp app{testing_support::RepoContent()};
    engine::GameObject* piece = nullptr;
    float start = 0.0f;
};

}  // namespace objects_test
