// Water in the gameplay scene: the splash comes from the level controller's template; a level's
// water gap holds nothing up.
#include <gtest/gtest.h>

#include <algorithm>

#include "PieceBench.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "level/GameManager.h"
#include "menus/MainMenu.h"
#include "menus/levelselect/Level_Selection.h"
#include "riding/Motorcycle_Controller.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Brings up the gameplay scene for a level and adds a water piece at x = 500, around which the
// test places its rider. The level numbers are set before the scene loads, so its objects start up
// with them, and the piece comes last, when the scene has already run.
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
    // Starts three units above the water and is then moved by hand: in, out, and in again two
    // units further on.
    GameObject& rider = objects_test::PieceBench::Toucher("Player", {501.0f, 3.0f, 0.5f});
    scene.app->RunFor(0.1);
    // Nothing may splash while the rider is still above the surface.
    EXPECT_EQ(objects_test::PieceBench::Copies("WaterSplash(Clone)"), 0);
    rider.transform()->SetPosition({501.0f, -0.5f, 0.5f});
    scene.app->RunFor(0.1);
    rider.transform()->SetPosition({501.0f, 3.0f, 0.5f});
    scene.app->RunFor(0.1);
    rider.transform()->SetPosition({503.0f, -0.5f, 0.5f});
    scene.app->RunFor(0.1);
    // The second dip, at x = 503, must add no splash, so a single copy remains.
    ASSERT_EQ(objects_test::PieceBench::Copies("WaterSplash(Clone)"), 1);
    // The splash takes x and z from the rider's first entry but lies at height 0, not at the
    // rider's -0.5.
    EXPECT_EQ(GameObject::Find("WaterSplash(Clone)")->transform()->position(), Vector3(501.0f, 0.0f, 0.5f));
}

TEST(Water, BoatsFloatOnTheFirstTwentyLevelsOnly) {
    // 20 and 21 are the two sides of the limit; each gets a new scene, as the boats' state depends
    // on the level the scene was loaded for.
    for (int level : {20, 21}) {
        WaterInTheGameplayScene scene(level);
        EXPECT_EQ(scene.water->transform()->Find("Boats")->gameObject()->activeSelf(), level <= 20) << level;
    }
}

// A respawn puts the bike where the run last passed: here right over a level's water gap.
struct WaterGap {
    int level;
    float x;
};

class BikeDroppedIntoTheWater : public testing::TestWithParam<WaterGap> {};

TEST_P(BikeDroppedIntoTheWater, SplashesSinksAndCrashes) {
    testing_support::TestApp app{testing_support::RepoContent()};
    game::Level_Selection::levelindex = GetParam().level;
    game::MainMenu::CurrentLevel = GetParam().level;
    // The respawn flag and position have to be in place before the scene loads, so that the bike
    // is put over the gap, three units up, instead of at the start.
    game::GameManager::isRespawn = true;
    game::GameManager::lastPointPosition = Vector3{GetParam().x, 3.0f, 0.0f};
    app->scenes().LoadNow("GamePlayScene");
    app->RunFrames(2);
    // Begins at the drop height, so the minimum can just go down from there.
    float lowest = 3.0f;
    int splashes = 0;
    // A crash soon respawns the bike, so watch it up to then.
    for (int frame = 0; frame < 180 && !game::Motorcycle_Controller::crash; ++frame) {
        lowest = std::min(lowest, game::Motorcycle_Controller::instance.get()->body->transform()->position().y);
        // Holds the number of copies present at the latest look, not a sum over frames. Like the
        // height, it is read before the frame runs, so both come from before the crash.
        splashes = objects_test::PieceBench::Copies("WaterSplash(Clone)");
        app->RunFrames(1);
    }
    // Tells a loop that ended by a crash from one that ran out of frames.
    EXPECT_TRUE(game::Motorcycle_Controller::crash);
    EXPECT_LT(lowest, -1.0f) << "below the water's surface";
    EXPECT_EQ(splashes, 1);
}

// Each x lies over a gap of that level's own track, so a change to one of these tracks may call
// for a new value. The level number names the case and must therefore be unique.
INSTANTIATE_TEST_SUITE_P(Levels, BikeDroppedIntoTheWater,
                         testing::Values(WaterGap{16, 230.7f}, WaterGap{18, 450.7f}, WaterGap{20, 105.7f},
                                         WaterGap{21, 373.7f}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
