#include <gtest/gtest.h>

#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

const char* kScene = R"({"objects": [
  {"name": "Ground", "components": [
    {"type": "MeshCollider", "profile": [[-10, 0], [0, 0], [10, -2]], "depth": 4,
     "material": {"dynamicFriction": 1.0, "bounciness": 0.25, "bounceCombine": "Maximum"}}]},
  {"name": "Bike", "position": [0, 2, 0], "layer": 8, "children": [
    {"name": "Body", "layer": 8, "components": [
      {"type": "BoxCollider", "size": [1.2, 0.3, 0.4], "center": [0, 0.1, 0]},
      {"type": "Rigidbody", "mass": 2, "drag": 1, "angularDrag": 2,
       "constraints": ["FreezePositionZ", "FreezeRotationX", "FreezeRotationY"]}]},
    {"name": "Fork", "position": [0.6, -0.2, 0], "layer": 8, "components": [
      {"type": "BoxCollider", "size": [0.1, 0.4, 0.1]},
      {"type": "Rigidbody", "constraints": "FreezePositionZ"},
      {"type": "ConfigurableJoint", "connectedBody": "Bike/Body", "xMotion": "Locked", "yMotion": "Limited",
       "zMotion": "Locked", "angularXMotion": "Locked", "angularYMotion": "Locked", "angularZMotion": "Locked",
       "linearLimit": {"limit": 0.05}, "linearLimitSpring": {"spring": 900, "damper": 20}}]},
    {"name": "Wheel", "position": [0.6, -0.5, 0], "layer": 8, "components": [
      {"type": "SphereCollider", "radius": 0.3},
      {"type": "Rigidbody", "maxAngularVelocity": 88, "constraints": 8},
      {"type": "HingeJoint", "connectedBody": "Bike/Fork", "axis": [0, 0, 1],
       "useSpring": true, "spring": {"spring": 5, "damper": 1}}]}]}
]})";

}  // namespace

TEST(PhysicsContent, SceneFilesDeclareEveryComponent) {
    testing_support::TestApp app;
    app.content.Write("scenes/Ride.json", kScene);
    app->scenes().LoadNow("Ride");
    auto* body = GameObject::Find("Bike/Body")->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mass, 2);
    EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                                     RigidbodyConstraints::FreezeRotationY);
    auto* fork = GameObject::Find("Bike/Fork")->GetComponent<ConfigurableJoint>();
    EXPECT_EQ(fork->connectedBody.get(), body);
    EXPECT_EQ(fork->yMotion, ConfigurableJointMotion::Limited);
    EXPECT_EQ(fork->linearLimitSpring.spring, 900);
    auto* wheel = GameObject::Find("Bike/Wheel");
    EXPECT_EQ(wheel->GetComponent<Rigidbody>()->constraints, RigidbodyConstraints::FreezePositionZ);
    EXPECT_TRUE(wheel->GetComponent<HingeJoint>()->useSpring);
    auto* ground = GameObject::Find("Ground")->GetComponent<MeshCollider>();
    EXPECT_EQ(ground->material.bounceCombine, PhysicMaterialCombine::Maximum);
    EXPECT_EQ(ground->profile.size(), 3u);

    // It rides: the assembly drops onto the profile and stays together.
    app->RunFor(2);
    EXPECT_LT(wheel->transform()->position().y, 1.0f);
    EXPECT_NEAR(
        Vector3::Distance(wheel->transform()->position(), GameObject::Find("Bike/Fork")->transform()->position()), 0.3f,
        0.02f);
    EXPECT_EQ(wheel->transform()->position().z, 0.0f);
}

TEST(PhysicsContent, BadValuesNameTheField) {
    struct Case {
        const char* component;
        const char* message;
    };
    const Case cases[] = {
        {R"({"type": "BoxCollider", "material": {"friction": 1}})", "unknown field \"friction\""},
        {R"({"type": "Rigidbody", "constraints": ["FreezeSideways"]})", "unknown constraint"},
        {R"({"type": "Rigidbody", "constraints": 1})", "unknown bits"},
        {R"({"type": "ConfigurableJoint", "xMotion": "Loose"})", "unknown value \"Loose\""},
        {R"({"type": "HingeJoint", "limits": {"min": "low"}})", "min"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        testing_support::TestApp app;
        app.content.Write("scenes/Bad.json",
                          std::string(R"({"objects": [{"name": "Thing", "components": [)") + c.component + "]}]}");
        try {
            app->scenes().LoadNow("Bad");
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("Thing"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(PhysicsContent, LayerNamesAndDefaultMatrixComeFromPhysicsJson) {
    testing_support::TestApp app;
    app.content.Write("physics.json", R"(// layers of the game
        {"layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Motorcycle", "Ragdoll",
                    "Ground"],
         "ignoredLayerPairs": [["Ragdoll", "Ground"]], "gravity": [0, -20, 0]})");
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 10);
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    EXPECT_EQ(LayerMask::LayerToName(9), "Ragdoll");
    EXPECT_EQ(LayerMask::GetMask({"Motorcycle", "Ground", "Nothing"}), (1 << 8) | (1 << 10));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 10));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 10));
    EXPECT_EQ(Physics::gravity(), Vector3(0, -20, 0));
}

// The engine names only the built-in layers; the game's own come from its physics settings.
TEST(PhysicsContent, TheEngineNamesItsOwnLayersAndTheShippedSettingsTheGames) {
    {
        testing_support::TestApp app;
        for (const char* name : {"Default", "TransparentFX", "Ignore Raycast", "Water", "UI"})
            EXPECT_GE(LayerMask::NameToLayer(name), 0) << name;
        EXPECT_EQ(LayerMask::NameToLayer("Motorcycle"), -1);
        EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    }
    testing_support::TestApp shipped(testing_support::RepoContent());
    for (const char* name : {"Default", "Motorcycle", "Ragdoll", "UI"})
        EXPECT_GE(LayerMask::NameToLayer(name), 0) << name;
}

TEST(PhysicsContent, BadPhysicsJsonIsAContentError) {
    for (const char* text : {R"({"layers": ["A", "A"]})", R"({"subSteps": 0})",
                             R"({"ignoredLayerPairs": [["X", "Y"]]})", R"({"gravityy": [0, 1, 0]})"}) {
        testing_support::TestApp app;
        app.content.Write("physics.json", text);
        EXPECT_THROW(PhysicsSettings::Load(app->content()), ContentError) << text;
    }
}
