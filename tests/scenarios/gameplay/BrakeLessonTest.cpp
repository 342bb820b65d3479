// The brake lesson piece as level 7 will place it, and the downhill piece of level 8.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "GameplayScene.h"
#include "LessonState.h"
#include "engine/core/Objects.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "level/tutorials/BrakeTutorialEnable.h"
#include "menus/levelselect/Level_Selection.h"
#include "riding/Motorcycle_Controller.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using game::Motorcycle_Controller;
using level_test::GameplayScene;
using tutorials_test::ExpectLesson;

// Runs until `seconds` after the start of the script just played.
void RunTo(GameplayScene& scene, double scriptStart, double seconds) {
    const int frames = static_cast<int>(std::lround((scriptStart + seconds - scene.app->time().realtime) * 60.0));
    if (frames > 0) scene.Frames(frames);
}

// Level 8's flat start (its own obstacles begin at 30 m) with the piece laid on it, ridden as level 7.
GameObject& LayOnLevel7(GameplayScene& scene, const char* piece, float x) {
    scene.Load();
    game::Level_Selection::levelindex = 7;
    GameObject* copy = engine::Instantiate(engine::LoadPrefab(piece));
    copy->transform()->SetPosition({x, 0.0f, 0.0f});
    return *copy;
}

const char* const kOverlay = "Panels/Training/Brake";

TEST(BrakeLesson, OnlyTheBrakeMovesTheRideWhileTheLessonWaits) {
    struct Moment {
        float at;
        float timeScale;
        bool overlay;
        std::set<std::string> open;
    };
    const Moment moments[] = {
        {2.0f, 0.0f, true, {"brake"}},
        {2.15f, 1.0f, false, {"brake"}},  // held
        {2.35f, 0.0f, true, {"brake"}},   // let go
    };
    GameplayScene scene(8);
    LayOnLevel7(scene, "prefabs/pieces/brake_lesson.json", 6.0f);
    scene.Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialBrake"), 1) << "taught once, marked when it is laid out";
    EXPECT_TRUE(GameObject::Find("BrakeLesson(Clone)/Hurdles/Crate1")->activeSelf());
    const double start = scene.app->time().realtime;
    scene.Play("0.3 throttle down\n2.1 brake down\n2.3 brake up\n");
    for (const Moment& m : moments) {
        RunTo(scene, start, m.at);
        ExpectLesson(scene.manager(), m.at, m.timeScale, m.open);
        EXPECT_EQ(GameplayScene::Shown(kOverlay), m.overlay) << "at " << m.at;
    }
    EXPECT_TRUE(game::BrakeTutorialEnable::isBrakeTutorialEnable);
    const engine::Rigidbody& body = *Motorcycle_Controller::instance.get()->body;
    EXPECT_EQ(body.mass, 15.0f);
    EXPECT_EQ(body.drag, 2.0f);
    EXPECT_FALSE(GameplayScene::Shown("BrakeLesson(Clone)/Start"));
}

TEST(BrakeLesson, ATaughtLessonTakesItsHurdlesAway) {
    GameplayScene scene(8);
    PlayerPrefs::SetInt("TutorialBrake", 1);
    LayOnLevel7(scene, "prefabs/pieces/brake_lesson.json", 6.0f);
    scene.Frames(2);
    EXPECT_FALSE(GameplayScene::Shown("BrakeLesson(Clone)/Hurdles/Crate1"));
    EXPECT_FALSE(GameplayScene::Shown("BrakeLesson(Clone)/Start"));
    const double start = scene.app->time().realtime;
    scene.Play("0.3 throttle down\n");
    RunTo(scene, start, 2.2);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Its hold on the rear wheel lasts one physics step (the bike frees the wheel unless braking); what
// must hold is that the rider meets the piece unharmed.
TEST(DownhillLesson, TheRiderPassesItUnharmed) {
    GameplayScene scene(8);
    LayOnLevel7(scene, "prefabs/pieces/downhill_lesson.json", 6.0f);
    const double start = scene.app->time().realtime;
    scene.Play("0.3 throttle down\n");
    RunTo(scene, start, 3.0);
    EXPECT_FALSE(Motorcycle_Controller::crash);
    EXPECT_GT(Motorcycle_Controller::instance.get()->body->position().x, 8.0f);
}

}  // namespace
