/*
 * Loads the real showcase scene, pushes pointer events at its two buttons and reads the HUD label
 * after each, to see that presses are credited to the right pointer.
 */
#include "UiFixture.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "support/TestApp.h"

namespace {

using uitest::PushPointer;

// The showcase HUD says which pointer holds which button, two at once.
TEST(ShowcaseHud, TellsWhichPointerPressedEachButton) {
    // The pointer positions below are pixels on this size: (1175, 615) is 105 from the right and
    // bottom edges.
    engine::Screen::SetSize(1280, 720);
    // The event queue is shared by the whole process, so leftovers from an earlier test would
    // otherwise reach this scene.
    engine::InputEvents::Drain();
    testing_support::TestApp app(testing_support::RepoContent());
    engine::InputSystem::Of(*app);
    app->scenes().LoadNow("showcase");
    app->RunFrames(2);
    const auto* label = engine::GameObject::Find("Hud/Pressed")->GetComponent<engine::Text>();

    // Pointer 1 is reported as a touch, pointer 0 as the mouse.
    PushPointer(engine::InputEvent::Type::PointerDown, 1, 1175, 615);  // throttle, bottom right
    app->RunFrames(2);
    EXPECT_EQ(label->text, "Throttle pressed by touch 1");
    PushPointer(engine::InputEvent::Type::PointerDown, 0, 100, 600);  // lean, bottom left, by mouse
    app->RunFrames(2);
    EXPECT_EQ(label->text, "Lean pressed by mouse");
    PushPointer(engine::InputEvent::Type::PointerUp, 1, 1175, 615);
    app->RunFrames(2);
    EXPECT_EQ(label->text, "Throttle released by touch 1") << "the other finger's press did not end this one";
}

}  // namespace
