#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/ContentError.h"
#include "engine/core/SceneRegistry.h"

using namespace engine;

namespace anim_test {
namespace {

class AnimationContent : public ::testing::Test {
protected:
    // Loads a scene with one object "Rig" (child "Plank") whose components are `components`.
    void LoadScene(const std::string& components) {
        dir.Write("scenes/Test.json", R"({"objects": [{"name": "Rig", "components": [)" + components +
                                          R"(], "children": [{"name": "Plank"}]}]})");
        app = std::make_unique<testing_support::TestApp>(dir.path());
        (**app).scenes().LoadNow("Test");
    }
    std::string LoadError(const std::string& components) {
        try {
            LoadScene(components);
        } catch (const ContentError& e) {
            return e.what();
        }
        return "no error";
    }
    testing_support::TempDir dir;
    std::unique_ptr<testing_support::TestApp> app;
};

TEST_F(AnimationContent, ComponentsLoadWithTheirFilesFromContent) {
    dir.Write("animations/rig.json", R"({
        // comments are allowed
        "parameters": {"play": "trigger"},
        "layers": [{"states": [{"name": "Idle"}]}]})");
    dir.Write("animations/totem.json", R"({"loop": true, "tracks": [
        {"path": "Plank", "property": "position", "keys": [[0, [0, 0, 0]], [2, [0, 4, 0]]]}]})");
    LoadScene(
        R"({"type": "Animator", "runtimeAnimatorController": "animations/rig.json", "speed": 2, "unscaledTime": true},
                 {"type": "Animation", "clip": "animations/totem.json", "wrapMode": "PingPong", "playAutomatically": false})");
    GameObject* rig = GameObject::Find("Rig");
    auto* animator = rig->GetComponent<Animator>();
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FLOAT_EQ(animator->speed, 2);
    EXPECT_TRUE(animator->unscaledTime);
    auto* animation = rig->GetComponent<Animation>();
    EXPECT_EQ(animation->wrapMode, WrapMode::PingPong);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(animation->clip->length, 2);
}

TEST_F(AnimationContent, AMissingFileIsALoadErrorOfTheFieldThatNamesIt) {
    const std::string error = LoadError(R"({"type": "Animator", "runtimeAnimatorController": "animations/none.json"})");
    EXPECT_NE(error.find("scenes/Test.json: Rig: Animator.runtimeAnimatorController: animations/none.json"),
              std::string::npos)
        << error;
}

struct BadController {
    const char* name;
    const char* json;
    const char* message;  // the place and the problem
};

class BadControllers : public AnimationContent, public ::testing::WithParamInterface<BadController> {};

TEST_P(BadControllers, AreLoadErrorsNamingThePlaceInTheFile) {
    dir.Write("animations/bad.json", GetParam().json);
    const std::string error = LoadError(R"({"type": "Animator", "runtimeAnimatorController": "animations/bad.json"})");
    EXPECT_NE(error.find("Animator.runtimeAnimatorController: animations/bad.json: "), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Animator, BadControllers,
    ::testing::Values(
        BadController{"NotJson", "{", "not valid JSON"},
        BadController{"NoLayers", R"({"layers": []})", "layers: a controller needs at least one layer"},
        BadController{"UnknownKey", R"({"layers": [{"states": [{"name": "A", "colour": 1}]}]})",
                      "layers[0].states[0].colour: unknown key"},
        BadController{"DuplicateState", R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})",
                      "layers[0].states[1].name: state names must be given and differ"},
        BadController{"UnknownTarget",
                      R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]}]})",
                      R"(layers[0].states[0].transitions[0].to: no state "B" in this layer)"},
        BadController{
            "UnknownParameter",
            R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "when": [{"trigger": "go"}]}]}]}]})",
            R"(transitions[0].when[0].trigger: no parameter "go")"},
        BadController{
            "WrongParameterType",
            R"({"parameters": {"go": "float"}, "layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "when": [{"bool": "go", "equals": true}]}]}]}]})",
            R"(when[0].bool: parameter "go" is of another type)"},
        BadController{
            "TwoComparisons",
            R"({"parameters": {"x": "float"}, "layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "when": [{"float": "x", "greater": 1, "less": 2}]}]}]}]})",
            "a condition makes exactly one comparison"},
        BadController{"TransitionWithoutCondition",
                      R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
                      "transitions[0]: a transition needs conditions"},
        BadController{
            "UnknownProperty",
            R"({"layers": [{"states": [{"name": "A", "tracks": [{"property": "colour", "keys": [[0, 1]]}]}]}]})",
            R"(tracks[0].property: unknown property "colour")"},
        BadController{
            "KeysOutOfOrder",
            R"({"layers": [{"states": [{"name": "A", "tracks": [{"property": "scale", "keys": [[1, [1, 1, 1]], [0.5, [2, 2, 2]]]}]}]}]})",
            "keys[1][0]: key times must be 0 or more and increase"},
        BadController{
            "BadKeyValue",
            R"({"layers": [{"states": [{"name": "A", "tracks": [{"property": "position", "keys": [[0, [1, 1]]]}]}]}]})",
            "keys[0][1]: expected a list of 3 numbers"},
        BadController{
            "EventOutsideClip",
            R"({"layers": [{"states": [{"name": "A", "length": 1, "events": [{"time": 2, "method": "Hit"}]}]}]})",
            "events[0].time: outside the clip"},
        BadController{
            "BlendOnAnIntParameter",
            R"({"parameters": {"n": "int"}, "layers": [{"states": [{"name": "A", "blend": {"parameter": "n", "motions": [{"threshold": 0}]}}]}]})",
            R"(blend.parameter: parameter "n" is of another type)"},
        BadController{"UnknownParameterType",
                      R"({"parameters": {"n": "number"}, "layers": [{"states": [{"name": "A"}]}]})",
                      R"(parameters.n: unknown parameter type "number")"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace anim_test
