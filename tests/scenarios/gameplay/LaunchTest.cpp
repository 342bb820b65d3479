// The level-start launch: thrown once when the two blocks meet, never after a respawn at a checkpoint.
#include <gtest/gtest.h>

#include "GameplayScene.h"
#include "cameras/SmoothFollow.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/physics/BoxCollider.h"
#include "level/GameManager.h"
#include "level/tutorials/checkTrigger.h"

namespace {

using engine::GameObject;
using game::GameManager;
using level_test::GameplayScene;

TEST(Launch, ThrowsOnceTheBlocksMeetUnlessTheRunRespawnedAtACheckpoint) {
    struct Case {
        const char* name;
        bool respawn;
        float checkpointX;
        bool launches;
    };
    const Case cases[] = {
        {"a fresh start", false, 0.0f, true},
        {"a respawn at the start", true, 0.0f, true},
        {"a respawn at a checkpoint", true, 55.0f, false},
    };
    for (const Case& c : cases) {
        GameplayScene scene(2);
        // The scene has already loaded once in its constructor. The preference that marks level
        // 2's race lesson as seen is stored before a second load, so the lesson cannot stop time
        // during the frames below.
        engine::PlayerPrefs::SetInt("TutorialRace", 1);
        scene.Load();
        // The respawn state is in place before the launch component exists, so its first frame
        // already sees this case's values.
        GameManager::isRespawn = c.respawn;
        GameManager::lastPointPosition = {c.checkpointX, 0.0f, 0.0f};
        GameObject* upper = GameObject::Create("Upper");
        GameObject* lower = GameObject::Create("Lower");
        upper->transform()->SetPosition({-30.0f, 20.0f, 0.0f});
        // At the same x and only 0.2 apart in height, the blocks count as met from the first
        // frame. That leaves the respawn state as the one thing that differs between the cases.
        lower->transform()->SetPosition({-30.0f, 20.2f, 0.0f});  // met
        GameObject* dummy = GameObject::Create("Dummy");
        GameObject* camera = GameplayScene::Object("Main Camera");
        auto* launch = GameObject::Create("Launch")->AddComponent<game::checkTrigger>();
        launch->upperCube = upper;
        launch->lowerCube = lower;
        launch->cameraA = camera;
        launch->dummyBike = dummy;
        scene.Frames(30);
        EXPECT_EQ(launch->isDone, c.launches) << c.name;
        // Comparing two booleans checks both directions: the camera must follow the dummy after a
        // launch and must not follow it otherwise.
        EXPECT_EQ(camera->GetComponent<game::SmoothFollow>()->target.get() == dummy->transform(), c.launches) << c.name;
        // The upper block is created without a collider, so a missing one is a valid result when
        // nothing launches and is tested before use.
        const auto* opened = upper->GetComponent<engine::BoxCollider>();
        EXPECT_EQ(opened != nullptr && opened->isTrigger, c.launches) << c.name << ": the upper block makes way";
    }
}

}  // namespace
