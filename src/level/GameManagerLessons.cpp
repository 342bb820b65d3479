// The basic-controls lesson: one step a lesson zone, each freezing the game until the
// highlighted control is pressed; and the level-2 hint objects.
#include "common/GameObjectSwitch.h"
#include "common/Required.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "level/GameManager.h"
#include "level/tutorials/disableTutorial.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {

using M = Motorcycle_Controller;

GameObject& ScreenPart(GameObject& screen, int index) {
    return *Required(screen.transform()->GetChild(index), "a part of the tutorial screen").gameObject();
}

// Whether a HUD button's picture takes touches: the lesson lets only its own control be pressed.
void SetTouches(std::initializer_list<const Ref<GameObject>*> buttons, bool touchable) {
    for (const Ref<GameObject>* button : buttons)
        Required((*button)->GetComponent<engine::UIImage>(), "a HUD button's image").raycastTarget = touchable;
}

bool AllStepsDone() {
    return M::isAccelerateTurorial && M::isBrakeTurorial && M::isLeftRightTurorial && M::isJumpTurorial;
}

}  // namespace

void GameManager::tutorialFunction(bool start) {
    // A scene without the lesson screen has no lesson to give.
    if (!isTutorialInProgress || !tutorialScreen) return;
    if (start)
        BeginLessonStep();
    else
        CompleteLessonStep();
}

void GameManager::BeginLessonStep() {
    // A zone met after the last step has nothing to teach: freezing behind an empty screen would
    // leave the player no control that lets the game go on.
    if (AllStepsDone()) {
        isTutorialInProgress = false;
        return;
    }
    tutorialScreen->SetActive(true);
    GameObject& label = ScreenPart(ScreenPart(*tutorialScreen, 0), 0);
    engine::Text& instruction = Required(label.GetComponent<engine::Text>(), "the tutorial screen's text");
    GameObject& hints = ScreenPart(*tutorialScreen, 1);
    engine::Animator& pointer = Required(hints.GetComponent<engine::Animator>(), "the tutorial screen's hints");
    GameObject& tiltPicture = ScreenPart(*tutorialScreen, 2);
    if (!M::isAccelerateTurorial) {
        throttleButton->SetActive(true);
        pointer.SetBool("throttle", true);
        instruction.text = "Press Throttle";
    } else if (!M::isBrakeTurorial) {
        brakeButton->SetActive(true);
        SetTouches({&throttleButton}, false);
        instruction.text = "Press Brake";
        pointer.SetBool("brake", true);
    } else if (!M::isLeftRightTurorial) {
        if (engine::PlayerPrefs::GetInt("control") != 0) {
            instruction.text = "Tilt to Balance";
            hints.SetActive(false);
            tiltPicture.SetActive(true);
        } else {
            pointer.SetBool("tilt", true);
            instruction.text = "Press Left / Right to Balance";
            // Its two buttons too: a zone that took the controls away hid them one by one.
            for (const auto* lean : {&leftRightButton, &leftButton, &rightButton}) (*lean)->SetActive(true);
        }
        SetTouches({&throttleButton, &brakeButton}, false);
    } else {
        hints.SetActive(true);
        tiltPicture.SetActive(false);
        jumpButton->SetActive(true);
        SetTouches({&throttleButton, &brakeButton, &leftButton, &rightButton}, false);
        pointer.SetBool("jump", true);
        instruction.text = "Press Jump";
    }
    engine::Time::SetTimeScale(0.0f);
}

void GameManager::CompleteLessonStep() {
    if (!M::isAccelerateTurorial) {
        M::isAccelerateTurorial = true;
    } else if (!M::isBrakeTurorial) {
        M::isBrakeTurorial = true;
        SetTouches({&throttleButton}, true);
    } else if (!M::isLeftRightTurorial) {
        M::isLeftRightTurorial = true;
        SetTouches({&throttleButton, &brakeButton}, true);
    } else if (!M::isJumpTurorial) {
        M::isJumpTurorial = true;
        SetTouches({&throttleButton, &brakeButton, &leftButton, &rightButton}, true);
    }
    engine::Time::SetTimeScale(1.0f);
    tutorialScreen->SetActive(false);
    isTutorialInProgress = false;
}

bool GameManager::LessonWaits() const {
    if (engine::Time::timeScale() != 0.0f) return false;
    for (const auto* overlay : {&tutorialScreen, &trainingLevelThreee, &brakeTrainingLevelSeven,
                                &inAirTrainingLevelFour, &inAirTrainingRightButtonLevelFour})
        if (IsShown(*overlay)) return true;
    return false;
}

void GameManager::GameManagerTutorialEnable() {
    for (const Ref<GameObject>& hint : objects) hint->SetActive(true);
    if (objects.empty()) return;
    GameObject& parent = *Required(objects.front()->transform()->parent(), "the hints' parent").gameObject();
    Required(parent.GetComponent<engine::Animator>(), "the hints' animator").SetEnabled(true);
}

void GameManager::tutttt() {
    if (engine::PlayerPrefs::GetInt("TutorialRace") == 1) disableTutorial::is3rdLevelTut = true;
}

}  // namespace game
