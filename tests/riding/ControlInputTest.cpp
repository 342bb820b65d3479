#include <gtest/gtest.h>

#include "BikeRig.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "level/tutorials/BrakeTutorialEnable.h"
#include "level/tutorials/TutorialInAirLevel3Enabled.h"
#include "level/tutorials/disableTutorial.h"
#include "level/tutorials/hideGameObject.h"
#include "menus/levelselect/Level_Selection.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Time;
using game::GameManager;
using riding_test::BikeRig;

TEST(ControlScheme, NoStoredChoiceMeansButtons) {
    BikeRig rig;
    EXPECT_FALSE(rig.bike->isAccelerometer);
    EXPECT_TRUE(rig.manager->leftRightButton->activeSelf());
}

TEST(ControlScheme, ChoosingTiltHidesTheLeanButtonsAndResumes) {
    BikeRig rig;
    rig.manager->controlPanel = GameObject::Create("ControlPanel");
    Time::SetTimeScale(0.0f);
    rig.manager->select_a_control(1);
    EXPECT_EQ(PlayerPrefs::GetInt("control"), 1);
    EXPECT_TRUE(rig.bike->isAccelerometer);
    EXPECT_FALSE(rig.manager->leftRightButton->activeSelf());
    EXPECT_FALSE(rig.manager->controlPanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(ControlScheme, TheToggleTurnsAnyTiltValueBackToButtons) {
    BikeRig rig;
    PlayerPrefs::SetInt("control", 7);
    rig.manager->Buttonsargs("control");
    EXPECT_EQ(PlayerPrefs::GetInt("control"), 0);
    EXPECT_FALSE(rig.bike->isAccelerometer);
    EXPECT_TRUE(rig.manager->leftRightButton->activeSelf());
    rig.manager->Buttonsargs("control");
    EXPECT_EQ(PlayerPrefs::GetInt("control"), 1);
    EXPECT_TRUE(rig.bike->isAccelerometer);
    rig.manager->Buttonsargs("Contro1");
    EXPECT_EQ(PlayerPrefs::GetInt("control"), 1) << "unknown names do nothing";
}

TEST(ControlScheme, AStoredTiltChoiceIsAppliedAtTheStart) {
    BikeRig rig(1, false);
    PlayerPrefs::SetInt("control", 1);
    rig.Step();
    EXPECT_TRUE(rig.bike->isAccelerometer);
    EXPECT_FALSE(rig.manager->leftRightButton->activeSelf());
}

TEST(Jump, OnlyFromTheGround) {
    BikeRig rig;
    rig.manager->jump();
    rig.Step();
    EXPECT_EQ(rig.body->velocity().y, 0.0f);
    rig.bike->onGround = true;
    rig.manager->jump();
    rig.Step();
    // 8500 N on the 2 kg body for one 0.02 s step, then its drag.
    EXPECT_NEAR(rig.body->velocity().y, 85.0f / 1.02f, 0.01f);
}

TEST(Jump, NoPushWaitsOutAFrozenGame) {
    BikeRig rig;
    rig.bike->onGround = true;
    engine::Time::SetTimeScale(0.0f);
    for (int press = 0; press < 3; ++press) {
        rig.manager->jump();
        rig.Step();
    }
    engine::Time::SetTimeScale(1.0f);
    rig.Step();
    EXPECT_EQ(rig.body->velocity().y, 0.0f);
}

TEST(Jump, WithoutABikeDoesNothing) {
    testing_support::TestApp app;
    auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    EXPECT_NO_THROW(manager->jump());
    EXPECT_NO_THROW(manager->select_a_control(1));
    EXPECT_EQ(PlayerPrefs::GetInt("control"), 1);
}

TEST(ThrottleButton, APressStartsTheClock) {
    BikeRig rig;
    EXPECT_TRUE(rig.manager->isCompleted);
    rig.manager->isThrottledefine(true);
    EXPECT_FALSE(rig.manager->isCompleted);
    EXPECT_TRUE(rig.manager->isThrottleforward);
    rig.manager->isThrottledefine(false);
    EXPECT_FALSE(rig.manager->isThrottleforward);
    EXPECT_FALSE(rig.manager->isCompleted) << "a release does not stop it";
}

// The HUD pieces the training branches switch, without a bike.
class Training : public ::testing::Test {
protected:
    Training() {
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        auto overlay = [](const char* name) {
            GameObject* o = GameObject::Create(name);
            o->SetActive(false);
            return o;
        };
        manager->trainingLevelThreee = overlay("RaceTraining");
        manager->brakeTrainingLevelSeven = overlay("BrakeTraining");
        manager->inAirTrainingLevelFour = overlay("InAirTraining");
        manager->inAirTrainingRightButtonLevelFour = overlay("InAirRightTraining");
        manager->backFlip = overlay("BackFlip");
        manager->frontFlip = overlay("FrontFlip");
        auto button = [&](const char* name) {
            GameObject* o = GameObject::Create(name);
            buttons.push_back(o->AddComponent<engine::Button>());
            return o;
        };
        manager->jumpButton = button("Jump");
        manager->rightButton = button("Right");
        manager->leftButton = button("Left");
        manager->throttleButton = button("Throttle");
        manager->brakeButton = button("Brake");
        manager->pauseButton = button("Pause");
    }
    // Interactable flags in the order jump, right, left, throttle, brake, pause.
    std::string Open() const {
        std::string out;
        for (const engine::Button* b : buttons) out += b->interactable ? '1' : '0';
        return out;
    }

    testing_support::TestApp app;
    GameManager* manager = nullptr;
    std::vector<engine::Button*> buttons;
};

TEST_F(Training, RaceStartFreezesOnReleaseWhileTheLessonHoldsTheThrottle) {
    game::Level_Selection::levelindex = 2;
    manager->isThrottledefine(false);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "before the lesson holds the throttle, a release changes nothing";
    EXPECT_FALSE(manager->trainingLevelThreee->activeSelf());

    game::hideGameObject::isTutorialTrigger = true;
    manager->isThrottledefine(false);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(manager->trainingLevelThreee->activeSelf());
    manager->isThrottledefine(true);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(manager->trainingLevelThreee->activeSelf());
}

TEST_F(Training, RaceStartIsOverOnceItsKeyOrFlagSays) {
    struct Case {
        const char* name;
        int level, tutorialRace;
        bool lessonOver;
    };
    const Case cases[] = {{"TutorialRace is 1", 2, 1, false}, {"lesson over", 2, 0, true}, {"level 1", 1, 0, false}};
    for (const Case& c : cases) {
        game::Level_Selection::levelindex = c.level;
        PlayerPrefs::SetInt("TutorialRace", c.tutorialRace);
        game::disableTutorial::is3rdLevelTut = c.lessonOver;
        game::hideGameObject::isTutorialTrigger = true;
        Time::SetTimeScale(1.0f);
        manager->isThrottledefine(false);
        EXPECT_EQ(Time::timeScale(), 1.0f) << c.name;
        EXPECT_FALSE(manager->trainingLevelThreee->activeSelf()) << c.name;
    }
}

TEST_F(Training, BrakeLessonOfLevelSeven) {
    game::Level_Selection::levelindex = 7;
    game::BrakeTutorialEnable::isBrakeTutorialEnable = true;
    manager->brakeTrainingLevelSeven->SetActive(true);
    manager->isbrakedefine(true);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(manager->brakeTrainingLevelSeven->activeSelf());
    manager->isbrakedefine(false);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(manager->brakeTrainingLevelSeven->activeSelf());
    EXPECT_EQ(Open(), "000010") << "only the brake is open";

    game::BrakeTutorialEnable::isBrakeTutorialEnable = false;
    manager->isbrakedefine(false);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "with the lesson off every brake change resumes";
    EXPECT_FALSE(manager->isBrakebackward);
}

TEST_F(Training, InAirLessonOfLevelThree) {
    game::Level_Selection::levelindex = 3;
    game::TutorialInAirLevel3Enabled::isInAir = true;
    manager->inAirTrainingLevelFour->SetActive(true);
    manager->isLeftdefine(true);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(manager->inAirTrainingLevelFour->activeSelf());
    manager->isLeftdefine(false);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(manager->inAirTrainingLevelFour->activeSelf());
    EXPECT_EQ(Open(), "001000") << "only lean back is open";

    // The back flip is done: the lean-forward step.
    manager->backFlip->SetActive(true);
    manager->isLeftdefine(false);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(manager->isInAirRight);
    EXPECT_FALSE(game::TutorialInAirLevel3Enabled::isInAir);
    EXPECT_FALSE(manager->inAirTrainingLevelFour->activeSelf());
    EXPECT_TRUE(manager->inAirTrainingRightButtonLevelFour->activeSelf());
    EXPECT_EQ(Open(), "010000") << "only lean forward is open";

    manager->isrightdefine(true);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(manager->inAirTrainingRightButtonLevelFour->activeSelf());
    manager->isrightdefine(false);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(manager->inAirTrainingRightButtonLevelFour->activeSelf());

    manager->frontFlip->SetActive(true);
    manager->isrightdefine(true);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(manager->isInAirRight);
    EXPECT_FALSE(manager->inAirTrainingRightButtonLevelFour->activeSelf());
    EXPECT_EQ(Open(), "111111");
}

TEST_F(Training, LeanButtonsOutsideTheLessonOnlySetTheirFlags) {
    game::Level_Selection::levelindex = 4;
    game::TutorialInAirLevel3Enabled::isInAir = true;
    manager->isInAirRight = true;
    manager->isLeftdefine(false);
    manager->isrightdefine(false);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Open(), "111111");
}

TEST_F(Training, ClickButtonLeftClicksTheLeanBackButton) {
    int clicks = 0;
    manager->leftButton->GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    manager->ClickButtonLeft();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Training, DecliningTwiceOffersTheSkip) {
    manager->LevelFailedPanel = GameObject::Create("LevelFailedPanel");
    for (const char* child : {"Revive", "Declined"}) {
        GameObject* o = GameObject::Create(child);
        o->transform()->SetParent(manager->LevelFailedPanel->transform());
        o->SetActive(false);
    }
    manager->SkipLevelButton = GameObject::Create("Skip");
    manager->SkipLevelButton->SetActive(false);
    GameManager::isFail = 3;
    manager->cancel();
    EXPECT_EQ(GameManager::isFail.get(), 0);
    EXPECT_EQ(GameManager::skipcount.get(), 1);
    EXPECT_TRUE(manager->LevelFailedPanel->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(manager->SkipLevelButton->activeSelf());
    EXPECT_FALSE(manager->IsInvoking("ShowFailAd"));
    manager->cancel();
    EXPECT_TRUE(manager->SkipLevelButton->activeSelf());
    EXPECT_TRUE(manager->IsInvoking("ShowFailAd"));
}

}  // namespace
