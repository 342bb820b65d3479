#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"

using namespace engine;

namespace anim_test {
namespace {

// Idle holds the plank at the origin; "play" swings it along x (2 units a
// second, looping, with an event half-way) and "play" again stops it.
const char* kSwing = R"({
  "parameters": {"play": "trigger", "cam": "bool", "Blend": "float", "count": "int"},
  "layers": [{"name": "Base", "states": [
    {"name": "Idle", "tracks": [{"path": "Plank", "property": "position", "keys": [[0, [0, 0, 0]]]}],
     "transitions": [{"to": "Swing", "when": [{"trigger": "play"}]}]},
    {"name": "Swing", "loop": true,
     "tracks": [{"path": "Plank", "property": "position", "keys": [[0, [0, 0, 0]], [1, [2, 0, 0]]]}],
     "events": [{"time": 0.5, "method": "Hit"}],
     "transitions": [{"to": "Idle", "when": [{"trigger": "play"}]}]}]}]})";

class AnimatorTest : public AnimFixture {
protected:
    Animator* Animate(const std::string& controllerJson) {
        Write("animations/test.json", controllerJson);
        probe = rig->AddComponent<Probe>();
        auto* animator = rig->AddComponent<Animator>();
        animator->runtimeAnimatorController = AnimatorController::Load("animations/test.json");
        return animator;
    }
    Probe* probe = nullptr;
};

TEST_F(AnimatorTest, TracksPoseChildrenByPathBetweenKeys) {
    Animate(R"({"layers": [{"states": [{"name": "Show", "tracks": [
        {"path": "Plank", "property": "position", "keys": [[0, [0, 0, 0]], [1, [4, 2, 0]]]},
        {"path": "Plank", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 0, 360]]]},
        {"path": "Plank", "property": "scale", "keys": [[0, [1, 1, 1]], [1, [3, 1, 1]]]},
        {"path": "Plank", "property": "active", "keys": [[0, true], [0.4, false]]}]}]}]})");
    Run(0.25);
    EXPECT_NEAR(plankPosition().x, 1.0f, 1e-3);
    EXPECT_NEAR(plankPosition().y, 0.5f, 1e-3);
    // A quarter of a full turn about z: +x points up.
    const Vector3 right = plank->transform()->localRotation() * Vector3::right();
    EXPECT_NEAR(right.y, 1.0f, 1e-3);
    EXPECT_NEAR(plank->transform()->localScale().x, 1.5f, 1e-3);
    EXPECT_TRUE(plank->activeSelf());
    Run(0.25);
    EXPECT_FALSE(plank->activeSelf());
}

TEST_F(AnimatorTest, ALoopingStateWrapsAndAPlainOneHoldsItsLastPose) {
    Animate(R"({"layers": [
        {"states": [{"name": "Loop", "loop": true,
                     "tracks": [{"path": "Plank", "property": "position", "keys": [[0, [0, 0, 0]], [1, [2, 0, 0]]]}]}]},
        {"states": [{"name": "Once",
                     "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [1, [0, 3, 0]]]}]}]}]})");
    Run(1.5);
    EXPECT_NEAR(plankPosition().x, 1.0f, 1e-3);
    EXPECT_NEAR(rig->transform()->localPosition().y, 3.0f, 1e-3);
}

TEST_F(AnimatorTest, ATriggerFiresItsTransitionOnceAndIsUsedUp) {
    Animator* animator = Animate(kSwing);
    Run(0.5);
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetTrigger("play");
    Run(1.0 / 60);
    EXPECT_EQ(animator->currentState(), "Swing");
    Run(0.5);  // the same trigger would send it straight back if it were still set
    EXPECT_EQ(animator->currentState(), "Swing");
    EXPECT_NEAR(plankPosition().x, 1.0f, 0.05f);
}

TEST_F(AnimatorTest, AResetTriggerFiresNothing) {
    Animator* animator = Animate(kSwing);
    animator->SetTrigger("play");
    animator->ResetTrigger("play");
    Run(0.2);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, TriggersAndPlayAreCallableByName) {
    Animator* animator = Animate(kSwing);
    ASSERT_TRUE(CallMethod(*animator, "SetTrigger", std::string("play")));
    Run(0.1);
    EXPECT_EQ(animator->currentState(), "Swing");
    ASSERT_TRUE(CallMethod(*animator, "Play", std::string("Idle")));
    EXPECT_EQ(animator->currentState(), "Idle");
}

struct ConditionCase {
    const char* name;
    const char* condition;
    void (*set)(Animator&);
    bool moves;
};

class AnimatorConditions : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditions, ATransitionTakesPlaceExactlyWhenItsConditionsHold) {
    const std::string controller = std::string(R"({
      "parameters": {"cam": "bool", "speed": {"type": "float", "default": 0.5}, "gear": "int"},
      "layers": [{"states": [{"name": "A", "transitions": [{"to": "B", "when": [)") +
                                   GetParam().condition + R"(]}]}, {"name": "B"}]}]})";
    Animator* animator = Animate(controller);
    GetParam().set(*animator);
    Run(0.1);
    EXPECT_EQ(animator->currentState(), GetParam().moves ? "B" : "A");
}

INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatorConditions,
    ::testing::Values(ConditionCase{"BoolSet", R"({"bool": "cam", "equals": true})",
                                    [](Animator& a) { a.SetBool("cam", true); }, true},
                      ConditionCase{"BoolUnset", R"({"bool": "cam", "equals": true})", [](Animator&) {}, false},
                      ConditionCase{"BoolFalse", R"({"bool": "cam", "equals": false})", [](Animator&) {}, true},
                      ConditionCase{"FloatAbove", R"({"float": "speed", "greater": 0.6})",
                                    [](Animator& a) { a.SetFloat("speed", 0.7f); }, true},
                      ConditionCase{"FloatAtThreshold", R"({"float": "speed", "greater": 0.6})",
                                    [](Animator& a) { a.SetFloat("speed", 0.6f); }, false},
                      ConditionCase{"FloatDefaultBelow", R"({"float": "speed", "less": 0.6})", [](Animator&) {}, true},
                      ConditionCase{"FloatNotBelow", R"({"float": "speed", "less": 0.6})",
                                    [](Animator& a) { a.SetFloat("speed", 1); }, false},
                      ConditionCase{"IntEquals", R"({"int": "gear", "equals": 3})",
                                    [](Animator& a) { a.SetInteger("gear", 3); }, true},
                      ConditionCase{"IntNotEquals", R"({"int": "gear", "notEquals": 0})", [](Animator&) {}, false},
                      ConditionCase{"AllMustHold", R"({"bool": "cam", "equals": true}, {"int": "gear", "greater": 1})",
                                    [](Animator& a) { a.SetBool("cam", true); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, ParametersReadBackAndUnknownOnesAreHarmless) {
    Animator* animator = Animate(kSwing);
    animator->SetFloat("Blend", 0.33f);
    animator->SetBool("cam", true);
    animator->SetInteger("count", 4);
    EXPECT_FLOAT_EQ(animator->GetFloat("Blend"), 0.33f);
    EXPECT_TRUE(animator->GetBool("cam"));
    EXPECT_EQ(animator->GetInteger("count"), 4);
    animator->SetFloat("Missing", 1);  // warns once, changes nothing
    animator->SetFloat("cam", 1);      // of another type
    EXPECT_FLOAT_EQ(animator->GetFloat("Missing"), 0);
    EXPECT_TRUE(animator->GetBool("cam"));
}

TEST_F(AnimatorTest, AnExitTimeTransitionWaitsForTheEndOfTheState) {
    Animator* animator = Animate(R"({"layers": [{"states": [
        {"name": "Intro", "tracks": [{"path": "Plank", "property": "position", "keys": [[0, [0, 0, 0]], [1, [1, 0, 0]]]}],
         "transitions": [{"to": "Idle", "exitTime": 1}]},
        {"name": "Idle"}]}]})");
    Run(0.9);
    EXPECT_EQ(animator->currentState(), "Intro");
    Run(0.2);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, ACrossFadeBlendsFromTheOldPoseToTheNew) {
    Animator* animator = Animate(R"({"parameters": {"go": "trigger"}, "layers": [{"states": [
        {"name": "Left", "tracks": [{"path": "Plank", "property": "position", "keys": [[0, [0, 0, 0]]]}],
         "transitions": [{"to": "Right", "when": [{"trigger": "go"}], "duration": 0.5}]},
        {"name": "Right", "tracks": [{"path": "Plank", "property": "position", "keys": [[0, [10, 0, 0]]]}]}]}]})");
    Run(0.1);
    animator->SetTrigger("go");
    Run(1.0 / 60);
    Run(0.25);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_NEAR(plankPosition().x, 5.0f, 0.4f);
    Run(0.3);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->currentState(), "Right");
    EXPECT_NEAR(plankPosition().x, 10.0f, 1e-3);
}

class AnimatorBlend : public AnimatorTest, public ::testing::WithParamInterface<std::pair<float, float>> {};

// The camera rig's zoom: "Blend" 0 is the wide view at z -10, 1 the close one at -4, 0.5 half-way.
TEST_P(AnimatorBlend, TheBlendParameterInterpolatesBetweenThePoses) {
    Animator* animator = Animate(R"({"parameters": {"Blend": "float"}, "layers": [{"states": [
        {"name": "Zoom", "blend": {"parameter": "Blend", "motions": [
            {"threshold": 1, "tracks": [{"path": "Plank", "property": "position", "keys": [[0, [0, 2, -4]]]}]},
            {"threshold": 0, "tracks": [{"path": "Plank", "property": "position", "keys": [[0, [0, 5, -10]]]}]}]}}]}]})");
    animator->SetFloat("Blend", GetParam().first);
    Run(0.1);
    EXPECT_NEAR(plankPosition().z, GetParam().second, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Animator, AnimatorBlend,
                         ::testing::Values(std::pair{0.0f, -10.0f}, std::pair{0.5f, -7.0f}, std::pair{0.33f, -8.02f},
                                           std::pair{1.0f, -4.0f}, std::pair{1.01f, -4.0f}, std::pair{-0.5f, -10.0f}));

TEST_F(AnimatorTest, AnUpperLayerCoversTheBaseByItsWeight) {
    Animator* animator = Animate(R"({"layers": [
        {"states": [{"name": "Base", "tracks": [{"path": "Plank", "property": "position", "keys": [[0, [0, 0, 0]]]}]}]},
        {"weight": 1, "states": [{"name": "Over", "tracks": [{"path": "Plank", "property": "position", "keys": [[0, [8, 0, 0]]]}]}]}]})");
    ASSERT_EQ(animator->layerCount(), 2);
    Run(0.1);
    EXPECT_NEAR(plankPosition().x, 8.0f, 1e-4);
    animator->SetLayerWeight(1, 0.25f);
    Run(0.1);
    EXPECT_NEAR(plankPosition().x, 2.0f, 1e-4);
    animator->SetLayerWeight(1, 0);
    Run(0.1);
    EXPECT_NEAR(plankPosition().x, 0.0f, 1e-4);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0);
    animator->SetLayerWeight(5, 1);  // no such layer: a warning
}

TEST_F(AnimatorTest, EventsCallMethodsByNameEveryTimePlaybackPassesThem) {
    Animator* animator = Animate(kSwing);
    animator->SetTrigger("play");
    Run(1.0 / 60);
    Run(2.2);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Hit", "Hit"}));
}

TEST_F(AnimatorTest, EventsPassTheirArgumentAndAMissingReceiverIsOnlyLogged) {
    Animate(R"({"layers": [{"states": [{"name": "S", "length": 1, "events": [
        {"time": 0.1, "method": "Count", "arg": 7}, {"time": 0.2, "method": "Scale", "arg": 2},
        {"time": 0.3, "method": "NoSuchMethod"}, {"time": 0.4, "method": "Hit"}]}]}]})");
    Run(0.6);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Count 7", "Scale 2.000000", "Hit"}));
}

TEST_F(AnimatorTest, StateExitHooksRunWhenTheirStateIsLeft) {
    Animator* animator = Animate(kSwing);
    probe->state = "Swing";
    std::vector<std::string> left;
    GameObject* listener = GameObject::Create("Listener");
    animator->AddStateExitHook(*listener->transform(), "", [&](const std::string& s) { left.push_back(s); });

    animator->SetTrigger("play");
    Run(0.3);
    EXPECT_EQ(left, (std::vector<std::string>{"Idle"}));
    animator->SetTrigger("play");
    Run(0.1);
    EXPECT_EQ(left, (std::vector<std::string>{"Idle", "Swing"}));
    EXPECT_EQ(probe->exits, (std::vector<std::string>{"Swing"})) << "the probe hooks Swing only";

    Destroy(listener);
    Run(1.0 / 60);
    animator->Play("Swing");
    EXPECT_EQ(left.size(), 2u) << "a destroyed owner's hook is gone";
}

TEST_F(AnimatorTest, AnExitHookMayChangeTheAnimatorItListensTo) {
    Animator* animator = Animate(kSwing);
    animator->AddStateExitHook(*rig->transform(), "Idle", [&](const std::string&) { animator->Play("Idle"); });
    animator->SetTrigger("play");
    Run(0.1);
    EXPECT_EQ(animator->currentState(), "Idle");
}

struct ClockCase {
    const char* name;
    float timeScale, speed;
    bool unscaledTime;
    float expectedX;  // after half a second of real time
};

class AnimatorClock : public AnimatorTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(AnimatorClock, PlaybackFollowsTheTimeScaleAndSpeed) {
    Animator* animator = Animate(kSwing);
    animator->Play("Swing");
    animator->speed = GetParam().speed;
    animator->unscaledTime = GetParam().unscaledTime;
    Time::SetTimeScale(GetParam().timeScale);
    Run(0.5);
    EXPECT_NEAR(plankPosition().x, GetParam().expectedX, 0.01f);
    if (GetParam().expectedX == 0) {
        EXPECT_TRUE(probe->calls.empty()) << "no events while held";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatorClock,
    ::testing::Values(ClockCase{"Normal", 1, 1, false, 1.0f}, ClockCase{"Paused", 0, 1, false, 0.0f},
                      ClockCase{"SlowMotion", 0.5f, 1, false, 0.5f}, ClockCase{"PausedButUnscaled", 0, 1, true, 1.0f},
                      ClockCase{"DoubleSpeed", 1, 1.5f, false, 1.5f}, ClockCase{"Stopped", 1, 0, false, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, DisablingFreezesThePoseAndReactivatingStartsOver) {
    Animator* animator = Animate(kSwing);
    animator->Play("Swing");
    Run(0.25);
    animator->SetEnabled(false);
    Run(0.5);
    EXPECT_NEAR(plankPosition().x, 0.5f, 0.01f);
    animator->SetEnabled(true);
    Run(0.25);
    EXPECT_EQ(animator->currentState(), "Swing");
    EXPECT_NEAR(plankPosition().x, 1.0f, 0.01f);

    rig->SetActive(false);
    rig->SetActive(true);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, AReplacedControllerStartsFromItsOwnDefaults) {
    Animator* animator = Animate(kSwing);
    animator->SetFloat("Blend", 0.8f);
    Write("animations/other.json", R"({"parameters": {"cam": {"type": "bool", "default": true}}, "layers": [
        {"default": "Far", "states": [{"name": "Near"}, {"name": "Far",
            "tracks": [{"path": "Plank", "property": "position", "keys": [[0, [0, 0, -20]]]}]}]}]})");
    animator->runtimeAnimatorController = AnimatorController::Load("animations/other.json");
    EXPECT_EQ(animator->currentState(), "Far");
    EXPECT_TRUE(animator->GetBool("cam"));
    Run(0.1);
    EXPECT_NEAR(plankPosition().z, -20.0f, 1e-4);
}

TEST_F(AnimatorTest, AnAnimatorWithoutControllerDoesNothing) {
    auto* animator = rig->AddComponent<Animator>();
    animator->SetTrigger("play");
    Run(0.1);
    EXPECT_EQ(animator->currentState(), "");
    EXPECT_EQ(animator->layerCount(), 0);
}

TEST_F(AnimatorTest, InstantiatedCopiesShareTheControllerAndPlayOnTheirOwn) {
    Animator* animator = Animate(kSwing);
    GameObject* copy = Instantiate(*rig);
    animator->SetTrigger("play");
    Run(0.5);
    auto* copied = copy->GetComponent<Animator>();
    EXPECT_EQ(copied->runtimeAnimatorController, animator->runtimeAnimatorController);
    EXPECT_EQ(copied->currentState(), "Idle");
    EXPECT_NEAR(copy->transform()->Find("Plank")->localPosition().x, 0.0f, 1e-4);
}

}  // namespace
}  // namespace anim_test
