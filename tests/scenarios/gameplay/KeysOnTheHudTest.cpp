// The keyboard (and a gamepad, whose buttons arrive as keys) acts only as touches on the
// HUD controls the level shows: a key's button must be shown, unlocked and not under a panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "GameplayScene.h"
#include "analytics/CustomAnalytics.h"
#include "engine/core/Application.h"
#include "engine/input/InputBindings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIImage.h"
#include "level/GameManager.h"
#include "riding/Motorcycle_Controller.h"

namespace {

using game::GameManager;
using game::Motorcycle_Controller;
using level_test::GameplayScene;

// Level 1 has no jump button and level 2 opens with its intro, which takes the HUD away.
constexpr int kPlainLevel = 4;

bool PauseOpen(GameManager& run) { return run.LevelPausePanel->activeSelf(); }

long Pauses() {
    const std::vector<std::string>& sent = game::CustomAnalytics::sent.get();
    return std::count_if(sent.begin(), sent.end(), [](const std::string& e) { return e.starts_with("Paused_"); });
}

// What each key's button does, seen while the key is held.
struct KeyCase {
    const char* key;
    std::function<bool(GameManager&)> acting;
};

const KeyCase kKeys[] = {
    {"Up", [](GameManager& run) { return run.isThrottleforward && !run.isCompleted; }},
    {"Down", [](GameManager& run) { return run.isBrakebackward; }},
    {"Left", [](GameManager& run) { return run.isleftside; }},
    {"Right", [](GameManager& run) { return run.isRightside; }},
    {"Space", [](GameManager&) { return Motorcycle_Controller::instance.get()->body->velocity().y > 1.0f; }},
    {"P", [](GameManager&) { return false; }},  // a click: it pauses once let go
    // The second keys and a gamepad's, as the shipped bindings give them.
    {"W", [](GameManager& run) { return run.isThrottleforward && !run.isCompleted; }},
    {"A", [](GameManager& run) { return run.isleftside; }},
    {"Pad Right Trigger", [](GameManager& run) { return run.isThrottleforward && !run.isCompleted; }},
    {"Pad Left Trigger", [](GameManager& run) { return run.isBrakebackward; }},
    {"Pad Stick Left", [](GameManager& run) { return run.isleftside; }},
    {"Pad Right Shoulder", [](GameManager& run) { return run.isRightside; }},
    {"Pad A", [](GameManager&) { return Motorcycle_Controller::instance.get()->body->velocity().y > 1.0f; }},
    {"Pad Start", [](GameManager&) { return false; }},
};

// Holds the key for a few frames, then lets it go: did its button act?
bool HoldKey(GameplayScene& scene, const KeyCase& c) {
    const long pauses = Pauses();
    scene.Play(std::string("0 key ") + c.key + " down\n");
    scene.Frames(3);
    const bool acted = c.acting(scene.manager());
    scene.Play(std::string("0 key ") + c.key + " up\n");
    scene.Frames(3);
    return acted || Pauses() > pauses;
}

const KeyCase& Key(const std::string& name) {
    return *std::find_if(std::begin(kKeys), std::end(kKeys), [&](const KeyCase& c) { return c.key == name; });
}

TEST(KeysOnTheHud, EachKeyPressesItsShownButton) {
    for (const KeyCase& c : kKeys) {
        GameplayScene scene(kPlainLevel);
        EXPECT_TRUE(HoldKey(scene, c)) << c.key;
    }
    GameplayScene scene(kPlainLevel);
    HoldKey(scene, Key("Up"));
    EXPECT_FALSE(scene.manager().isThrottleforward) << "letting go releases the button";
}

bool ThrottleDrawn(GameManager& run) { return !run.throttleButton->GetComponent<engine::Graphic>()->hidden(); }

TEST(KeysOnTheHud, TheButtonsAreDrawnOnlyOnceAFingerPlaysYetTheKeysActThroughThemAlways) {
    GameplayScene scene(kPlainLevel);
    scene.Frames(1);
    EXPECT_FALSE(ThrottleDrawn(scene.manager())) << "no touch screen, no touch yet";
    EXPECT_TRUE(HoldKey(scene, Key("Up")));
    scene.Play("0 tap 640 700\n");
    scene.Frames(3);
    EXPECT_TRUE(ThrottleDrawn(scene.manager())) << "after a touch";
    scene.Play("0 key W down\n");
    scene.Frames(3);
    EXPECT_FALSE(ThrottleDrawn(scene.manager())) << "a key press hides them again";
    EXPECT_TRUE(scene.manager().isThrottleforward);
    // A graphic moved under a control later is hidden with it.
    engine::GameObject* badge = engine::GameObject::Create("Badge");
    auto* badgeImage = badge->AddComponent<engine::UIImage>();
    scene.Frames(1);
    ASSERT_FALSE(badgeImage->hidden());
    badge->transform()->SetParent(scene.manager().throttleButton->transform());
    scene.Frames(1);
    EXPECT_TRUE(badgeImage->hidden());
}

struct Situation {
    const char* name;
    std::function<void(GameplayScene&)> enter;
    std::vector<std::string> spared = {};  // keys whose button the situation leaves alone
};

TEST(KeysOnTheHud, NoKeyActsWhereItsButtonTakesNoTouch) {
    const Situation situations[] = {
        {"controls hidden", [](GameplayScene& s) { s.manager().HideControls(); }, {"P", "Pad Start"}},
        {"under the pause panel",
         [](GameplayScene& s) {
             s.manager().Buttonsargs("Pause");
             s.Frames(10);
             s.manager().HUDPanel->SetActive(true);  // even where the HUD stayed up, the panel covers it
         }},
        {"under the failure panel", [](GameplayScene& s) { s.manager().LevelFailedPanel->SetActive(true); }},
        {"under the completion panel", [](GameplayScene& s) { s.manager().LevelCompletepanel->SetActive(true); }},
        {"every button locked",
         [](GameplayScene& s) {
             GameManager& run = s.manager();
             for (engine::GameObject* button : {run.throttleButton.get(), run.brakeButton.get(), run.leftButton.get(),
                                                run.rightButton.get(), run.jumpButton.get(), run.pauseButton.get()})
                 button->GetComponent<engine::Button>()->interactable = false;
         }},
    };
    for (const Situation& situation : situations) {
        for (const KeyCase& c : kKeys) {
            if (std::find(situation.spared.begin(), situation.spared.end(), c.key) != situation.spared.end()) continue;
            GameplayScene scene(kPlainLevel);
            situation.enter(scene);
            EXPECT_FALSE(HoldKey(scene, c)) << c.key << ", " << situation.name;
        }
    }
}

TEST(KeysOnTheHud, AKeyHeldWhileItsActionIsBoundElsewhereLetsGo) {
    GameplayScene scene(kPlainLevel);
    scene.Play("0 key Up down\n");
    scene.Frames(3);
    ASSERT_TRUE(scene.manager().isThrottleforward);
    engine::InputBindings::Of(engine::Application::current()).Bind("throttle", 0, "X");
    scene.Frames(3);
    EXPECT_FALSE(scene.manager().isThrottleforward) << "Up, still held, no longer drives";
}

TEST(KeysOnTheHud, TheBrakeKeyWaitsOutTheBrakeButtonsLock) {
    GameplayScene scene(kPlainLevel);
    Motorcycle_Controller::instance.get()->FalseEveryButton();
    EXPECT_FALSE(HoldKey(scene, Key("Down")));
    scene.Frames(40);  // the lock lifts half a second later
    EXPECT_TRUE(HoldKey(scene, Key("Down")));
}

TEST(KeysOnTheHud, TheJumpKeyDoesNothingOnLevelOneWithoutAJumpButton) {
    GameplayScene scene(1);
    scene.Frames(30);
    ASSERT_TRUE(Motorcycle_Controller::instance.get()->onGround);
    EXPECT_FALSE(HoldKey(scene, Key("Space")));
}

TEST(KeysOnTheHud, TheBackKeyPausesOnlyWhereThePauseButtonWould) {
    GameplayScene scene(kPlainLevel);
    scene.manager().EnableBrakeTutorialControls();  // a lesson waits on the brake alone
    scene.PressKey("Escape");
    EXPECT_FALSE(PauseOpen(scene.manager()));
    scene.manager().HideControls();
    scene.manager().hideHud();
    scene.PressKey("Escape");
    EXPECT_FALSE(PauseOpen(scene.manager()));
    scene.manager().EnableControl();
    scene.manager().DisableInAirRightButtonTutorial();  // every button open again
    scene.PressKey("Escape");
    EXPECT_TRUE(PauseOpen(scene.manager()));
}

}  // namespace
