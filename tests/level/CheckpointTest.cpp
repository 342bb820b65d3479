// Checkpoints ridden through on the practice track, and where a respawn puts the bike.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneRegistry.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "level/Checkpoint.h"
#include "level/CheckpointTrigger.h"
#include "level/GameManager.h"
#include "level/RespawnPlacement.h"
#include "menus/levelselect/Level_Selection.h"
#include "support/SdkTestApp.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::GameManager;
using testing::ElementsAre;
using testing::IsEmpty;

// Level 4 of the gameplay scene (or a free ride) at full throttle, with one checkpoint gate 12 m from the
// start, before the level's own first one.
struct GateRide {
    explicit GateRide(const char* scene = "GamePlayScene")
        : sdk(nlohmann::json::object(), testing_support::RepoContent()) {
        game::Level_Selection::levelindex = std::string(scene) == "GamePlayScene" ? 4 : 0;
        engine::InputSystem::Of(sdk.app()).Play(engine::ParseInputScript("0.1 throttle down"));
        sdk->scenes().LoadNow(scene);
        gate = GameObject::Create("Gate");
        gate->tag = "Checkpoint";  // what the rider rides through unharmed
        gate->transform()->SetPosition({12.0f, 1.0f, 0.0f});
        auto* box = gate->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {1.0f, 4.0f, 4.0f};
    }
    void RidePast() { sdk->RunFor(2.0); }
    bool MarkerGreen(const engine::Ref<engine::Slider>& marker) {
        return marker->handleRect->gameObject()->GetComponent<engine::Graphic>()->color == engine::Color::green();
    }
    // The level funnel's events; the scene's ad manager writes its own to the same log.
    std::vector<std::string> Events() {
        std::vector<std::string> funnel = sdk.Events("firebase", "event");
        std::erase_if(funnel, [](const std::string& name) { return name.starts_with("Admob_"); });
        return funnel;
    }

    testing_support::SdkTestApp sdk;
    GameObject* gate = nullptr;
};

TEST(Checkpoint, PassingNumberThreeTurnsTheFirstThreeMarkersGreenAndRecordsThePoint) {
    GateRide ride;
    ride.gate->AddComponent<game::Checkpoint>()->cp = 3;
    ride.RidePast();
    GameManager& manager = *GameManager::instance.get();
    EXPECT_TRUE(ride.MarkerGreen(manager.checkpoint1));
    EXPECT_TRUE(ride.MarkerGreen(manager.checkpoint3));
    EXPECT_FALSE(ride.MarkerGreen(manager.checkpoint4));
    EXPECT_EQ(game::Checkpoint::lastCheckPoint, 3);
    EXPECT_EQ(GameManager::cp, 3);
    EXPECT_EQ(GameManager::lastPointPosition.get(), Vector3(12.0f, 1.0f, 0.0f));
    EXPECT_THAT(ride.Events(), ElementsAre("Started_LV_04", "CheckPoint_LV_04_CP_03"));
}

TEST(Checkpoint, AClosedFunnelSendsNothingButThePointIsStillRecorded) {
    GateRide ride;
    engine::PlayerPrefs::SetInt("doneCycle", 1);
    ride.gate->AddComponent<game::Checkpoint>()->cp = 2;
    ride.RidePast();
    EXPECT_EQ(GameManager::lastPointPosition.get().x, 12.0f);
    EXPECT_THAT(ride.Events(), IsEmpty());
}

TEST(Checkpoint, AFreeRideRecordsThePointButSendsNoLevelEvents) {
    GateRide ride("practice");
    ride.gate->AddComponent<game::Checkpoint>()->cp = 1;
    ride.RidePast();
    EXPECT_EQ(GameManager::lastPointPosition.get().x, 12.0f);
    EXPECT_THAT(ride.Events(), IsEmpty());
}

TEST(Checkpoint, ANumberPastTheHudsFiveMarkersIsALoadError) {
    testing_support::TempDir content;
    for (const char* type : {"Checkpoint", "CheckpointTrigger"}) {
        content.Write("scenes/Gate.json", std::string(R"({"objects": [{"name": "Gate", "components": [{"type": ")") +
                                              type + R"(", "cp": 6}]}]})");
        testing_support::TestApp app(content.path());
        EXPECT_THAT([&] { app->scenes().LoadNow("Gate"); },
                    testing::ThrowsMessage<engine::ContentError>(
                        testing::HasSubstr(std::string("Gate: ") + type + ".cp: expected at most 5, got 6")));
    }
}

TEST(CheckpointTrigger, RecordsTheRiderAndChimesUnlessItIsTheStartLine) {
    for (const char* name : {"startpoint", "Gate"}) {
        GateRide ride;
        ride.gate->name = name;
        ride.gate->AddComponent<game::CheckpointTrigger>()->cp = 3;
        auto* chime = GameObject::Create("Chime")->AddComponent<engine::AudioSource>();
        chime->clip = engine::AudioClip::Load("sounds/engine_loop.ogg");
        chime->loop = true;
        ride.sdk->RunFrames(1);
        GameManager::instance.get()->chechkpointsound = chime;
        ride.RidePast();
        const float x = GameManager::lastPointPosition.get().x;
        EXPECT_GT(x, 11.0f) << name << ": the rider's own position, where it met the gate";
        EXPECT_LT(x, 14.0f) << name;
        EXPECT_EQ(chime->isPlaying(), std::string(name) != "startpoint") << name;
        EXPECT_THAT(ride.Events(), ElementsAre("Started_LV_04", "CheckPoint_LV_04_CP_03")) << name;
    }
}

// A level controller with 22 start points, all at z = 0 but the first at z = 3.
struct RespawnStage {
    RespawnStage() {
        auto* starts = GameObject::Create("Starts");
        for (int i = 0; i < 22; ++i) {
            auto* start = GameObject::Create("Start" + std::to_string(i + 1));
            start->transform()->SetParent(starts->transform());
            start->transform()->SetPosition({1.0f * i, 0.5f, i == 0 ? 3.0f : 0.0f});
        }
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->playerbikepos = starts;
        manager->playerBike = bike;
        bike->transform()->SetPosition({50.0f, 50.0f, 50.0f});
    }
    testing_support::TestApp app;
    GameObject* bike = GameObject::Create("Bike");
    GameManager* manager = nullptr;
};

TEST(RespawnPlacement, TheBikeGoesToTheLastCheckpointInTheLevelsPlane) {
    struct Case {
        int level;
        Vector3 lastPoint;
        Vector3 expected;
    };
    const Case cases[] = {
        {22, {140.0f, 12.0f, 5.0f}, {142.0f, 12.0f, 0.0f}},  // from level 20 on, two metres ahead
        {12, {140.0f, 12.0f, 5.0f}, {140.0f, 12.0f, 0.0f}},
        {1, {140.0f, 12.0f, 5.0f}, {140.0f, 12.0f, 3.0f}},
        {12, {0.0f, 12.0f, 5.0f}, {11.0f, 0.5f, 0.0f}},  // x = 0: no checkpoint, the level's start
    };
    for (const Case& c : cases) {
        RespawnStage stage;
        game::Level_Selection::levelindex = c.level;
        GameManager::isRespawn = true;
        GameManager::lastPointPosition = c.lastPoint;
        game::PlaceBikeForRun(*stage.manager);
        EXPECT_EQ(stage.bike->transform()->position(), c.expected) << "level " << c.level;
    }
}

TEST(RespawnPlacement, AFreshStartLeavesTheBikeWhereTheSceneHasIt) {
    RespawnStage stage;
    game::Level_Selection::levelindex = 3;
    GameManager::lastPointPosition = Vector3(140.0f, 12.0f, 5.0f);
    game::PlaceBikeForRun(*stage.manager);
    EXPECT_EQ(stage.bike->transform()->position(), Vector3(50.0f, 50.0f, 50.0f));
}

}  // namespace
