// Water in the gameplay scene: the splash comes from the level controller's template.
#include <gtest/gtest.h>

#include "PieceBench.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneRegistry.h"
#include "menus/MainMenu.h"
#include "menus/levelselect/Level_Selection.h"

namespace {

using engine::GameObject;
using engine::Vector3;

struct WaterInTheGameplayScene {
    explicit WaterInTheGameplayScene(int level) {
        game::Level_Selection::levelindex = level;
        game::MainMenu::CurrentLevel = level;
        app->scenes().LoadNow("GamePlayScene");
        app->RunFrames(2);
        water = engine::Instantiate(engine::LoadPrefab("prefabs/pieces/water_boats.json"), Vector3{500, 0, 0},
                                    engine::Quaternion::identity());
        app->RunFrames(1);
    }
    testing_support::TestApp app{testing_support::RepoContent()};
    GameObject* water = nullptr;
};

TEST(Water, TheRiderFallingInMakesOneSplashWhereItWentIn) {
    WaterInTheGameplayScene scene(1);
    GameObject& rider = objects_test::PieceBench::Toucher("Player", {501.0f, 3.0f, 0.5f});
    scene.app->RunFor(0.1);
    EXPECT_EQ(objects_test::PieceBench::Copies("WaterSplash(Clone)"), 0);
    rider.transform()->SetPosition({501.0f, -0.5f, 0.5f});
    scene.app->RunFor(0.1);
    rider.transform()->SetPosition({501.0f, 3.0f, 0.5f});
    scene.app->RunFor(0.1);
    rider.transform()->SetPosition({503.0f, -0.5f, 0.5f});
    scene.app->RunFor(0.1);
    ASSERT_EQ(objects_test::PieceBench::Copies("WaterSplash(Clone)"), 1);
    EXPECT_EQ(GameObject::Find("WaterSplash(Clone)")->transform()->position(), Vector3(501.0f, 0.0f, 0.5f));
}

TEST(Water, BoatsFloatOnTheFirstTwentyLevelsOnly) {
    for (int level : {20, 21}) {
        WaterInTheGameplayScene scene(level);
        EXPECT_EQ(scene.water->transform()->Find("Boats")->gameObject()->activeSelf(), level <= 20) << level;
    }
}

}  // namespace
