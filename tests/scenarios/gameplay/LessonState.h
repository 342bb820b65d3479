#pragma once

#include <set>
#include <string>

#include "GameplayScene.h"
#include "level/GameManager.h"

namespace tutorials_test {

// What a waiting or running lesson shows the player: which HUD controls a finger (or a key) can
// press, and whether the ride stands still.
struct LessonState {
    float timeScale;
    std::set<std::string> open;  // of "throttle", "brake", "left", "right", "jump", "pause"
};

LessonState Observe(const game::GameManager& run);
std::string Describe(const LessonState& state);

// Steps the scene's frames until its running time reaches `seconds`.
void RunTo(level_test::GameplayScene& scene, float seconds);

}  // namespace tutorials_test
