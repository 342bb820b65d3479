/*
 * Reduces a running level to a small value that lesson tests can compare: the time scale and the
 * names of the HUD buttons that can be pressed at that moment. An expectation observes the run
 * once and uses that single snapshot for both checks and for their failure text. Stepping is kept
 * apart from observing, so a test first runs the scene to a moment and then compares.
 */
#include "LessonState.h"

#include <cmath>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace tutorials_test {

namespace {

// Shown, interactable and the top of what a touch on its centre meets.
bool Pressable(const engine::Ref<engine::GameObject>& button) {
    // A button also counts as closed when its reference is empty or when a parent is inactive, as
    // happens when the whole HUD panel is hidden.
    if (!button || !button->activeInHierarchy()) return false;
    const auto* control = button->GetComponent<engine::Button>();
    return control && control->interactable && engine::EventSystem::Of(engine::Application::current()).Reaches(*button);
}

}  // namespace

LessonState Observe(const game::GameManager& run) {
    LessonState state{engine::Time::timeScale(), {}};
    const std::pair<const char*, const engine::Ref<engine::GameObject>*> buttons[] = {
        {"throttle", &run.throttleButton}, {"brake", &run.brakeButton}, {"left", &run.leftButton},
        {"right", &run.rightButton},       {"jump", &run.jumpButton},   {"pause", &run.pauseButton}};
    for (const auto& [name, button] : buttons)
        if (Pressable(*button)) state.open.insert(name);
    return state;
}

std::string Describe(const LessonState& state) {
    std::string text = "time scale " + std::to_string(state.timeScale) + ", open:";
    for (const std::string& name : state.open) text += " " + name;
    return text;
}

void ExpectLesson(const game::GameManager& run, double at, float timeScale, const std::set<std::string>& open) {
    const LessonState seen = Observe(run);
    EXPECT_EQ(seen.timeScale, timeScale) << "at " << at << ": " << Describe(seen);
    EXPECT_EQ(seen.open, open) << "at " << at << ": " << Describe(seen);
}

void RunTo(level_test::GameplayScene& scene, float seconds) {
    // Rounding keeps a small float error from losing a frame: going from 1.0 to 2.5 seconds gives
    // 1.5 * 60 = 90 frames, even if the product comes out as 89.9999. A moment already passed
    // gives zero or less and steps nothing, so callers must ask for moments in rising order.
    const int frames = static_cast<int>(std::lround((seconds - scene.app->time().realtime) * 60.0));
    if (frames > 0) scene.Frames(frames);
}

}  // namespace tutorials_test
