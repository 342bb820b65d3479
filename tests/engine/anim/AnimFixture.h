#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/StateExitHook.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/GameObject.h"
#include "support/TestApp.h"

namespace anim_test {

// Records the animation events and state exits it receives.
class Probe : public engine::StateExitHook {
    ENGINE_COMPONENT(Probe)
public:
    std::vector<std::string> calls;  // events
    std::vector<std::string> exits;
    void Hit() { calls.push_back("Hit"); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    void Scale(float f) { calls.push_back("Scale " + std::to_string(f)); }
    void OnStateExit(engine::Animator&, const std::string& exitedState) override { exits.push_back(exitedState); }
};

// An object "Rig" with a child "Plank", in an application whose content
// folder the test fills.
class AnimFixture : public ::testing::Test {
protected:
    AnimFixture();
    void Write(const std::string& path, const std::string& json) { content.Write(path, json); }
    // Runs whole frames of 1/60 s for about `seconds`.
    void Run(double seconds);
    engine::Vector3 plankPosition() const { return plank->transform()->localPosition(); }

    testing_support::TempDir content;
    testing_support::TestApp app{content.path()};
    engine::GameObject* rig;
    engine::GameObject* plank;
};

}  // namespace anim_test
