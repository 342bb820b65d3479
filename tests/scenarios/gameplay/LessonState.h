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

// Expects the run, at script time `at`, to show this time scale and these open controls.
void ExpectLesson(const game::GameManager& run, double at, float timeScale, const std::set<std::string>& open);

// Steps the scene's frames until its running time reaches `seconds`.
void RunTo(level_test::GameplayScene& scene, float seconds);

}  // namespace tutorials_test
