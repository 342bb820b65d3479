// The HUD's input operations: the flags the bike reads, the jump, the control
// scheme, and the locks of the training lessons that wait on one button.
#include <exception>

#include "common/LevelRules.h"
#include "common/Required.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "level/GameManager.h"
#include "level/tutorials/BrakeTutorialEnable.h"
#include "level/tutorials/TutorialInAirLevel3Enabled.h"
#include "level/tutorials/disableTutorial.h"
#include "level/tutorials/hideGameObject.h"
#include "menus/levelselect/Level_Selection.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Time;

namespace {

// Counts hidden parents as well: a popup that is switched on under an inactive parent is not
// showing.
bool showing(const engine::Ref<GameObject>& popup) { return popup->activeInHierarchy(); }

bool interactable(const engine::Ref<GameObject>& button) {
    return Required(button->GetComponent<engine::Button>(), "a HUD button's Button").interactable;
}

}  // namespace

// Runs on press with true and on release with false, and HideControls also calls it with false.
void GameManager::isThrottledefine(bool forward) {
    // The first press starts the level clock; after a crash or at the finish it stays stopped.
    if (forward && !Motorcycle_Controller::crash && !isFinished) isCompleted = false;
    isThrottleforward = forward;
    // Either the static flag or the stored "TutorialRace" value of 1 ends this lesson;
    // DisableTutoraialObjects sets both.
    const bool raceLesson = rules::HasThrottleLesson(Level_Selection::levelindex) && !disableTutorial::is3rdLevelTut &&
                            PlayerPrefs::GetInt("TutorialRace") != 1;
    if (!raceLesson) return;
    if (forward) {
        trainingLevelThreee->SetActive(false);
        Time::SetTimeScale(1.0f);
    } else if (hideGameObject::isTutorialTrigger) {
        // The lesson waits until the throttle is held again.
        trainingLevelThreee->SetActive(true);
        Time::SetTimeScale(0.0f);
    }
}

// While the brake lesson is on, holding the brake lets time run, and letting go brings back the
// overlay, the button locks and the freeze.
void GameManager::isbrakedefine(bool brake) {
    isBrakebackward = brake;
    if (!rules::HasBrakeLesson(Level_Selection::levelindex)) return;
    // Outside the lesson zone, each call in such a level sets normal speed, on release as well as
    // on press.
    if (!BrakeTutorialEnable::isBrakeTutorialEnable) {
        Time::SetTimeScale(1.0f);
    } else if (brake) {
        brakeTrainingLevelSeven->SetActive(false);
        Time::SetTimeScale(1.0f);
    } else {
        EnableBrakeTutorialControls();
        Time::SetTimeScale(0.0f);
    }
}

// First half of the in-air lesson: holding the button lets time run and releasing it freezes the
// game, until the back-flip popup shows and the second half takes over.
void GameManager::isLeftdefine(bool left) {
    isleftside = left;
    if (!rules::HasInAirLesson(Level_Selection::levelindex) || !TutorialInAirLevel3Enabled::isInAir) return;
    // Tested before the press itself, so that a release, or the call from Update, can also finish
    // this half.
    if (showing(backFlip)) {
        // The back flip is done: on to the lean-forward lesson.
        inAirTrainingLevelFour->SetActive(false);
        inAirTrainingRightButtonLevelFour->SetActive(true);
        // The two flags change hands together, so only isrightdefine drives the lesson from here.
        // Later calls to this method set isleftside and return early.
        isInAirRight = true;
        TutorialInAirLevel3Enabled::isInAir = false;
        EnableInAirRightButtonTutorial();
        // The game stays frozen until the lean-forward button, now the only one of the six left
        // open, is pressed.
        Time::SetTimeScale(0.0f);
    } else if (left) {
        inAirTrainingLevelFour->SetActive(false);
        Time::SetTimeScale(1.0f);
    } else {
        EnableInAirTutorial();
        Time::SetTimeScale(0.0f);
    }
}

// Second half of the in-air lesson, idle until isLeftdefine sets isInAirRight.
void GameManager::isrightdefine(bool right) {
    isRightside = right;
    if (!rules::HasInAirLesson(Level_Selection::levelindex) || !isInAirRight) return;
    // Update does not poll this popup, so the lesson ends at the next press or release that
    // arrives while the front flip is showing. That call restores the speed and opens all six
    // buttons.
    if (showing(frontFlip)) {
        Time::SetTimeScale(1.0f);
        isInAirRight = false;
        DisableInAirRightButtonTutorial();
    } else if (right) {
        inAirTrainingLevelFour->SetActive(false);
        inAirTrainingRightButtonLevelFour->SetActive(false);
        Time::SetTimeScale(1.0f);
    } else {
        EnableInAirRightButtonTutorial();
        Time::SetTimeScale(0.0f);
    }
}

// The push is straight up and needs the bike on the ground, so pressing again in mid-air adds
// nothing.
void GameManager::jump() {
    try {
        Motorcycle_Controller& bike = *Motorcycle_Controller::instance.get();
        // A push given while the game stands still would wait and burst out when it runs again.
        if (bike.onGround && Time::timeScale() > 0.0f) bike.body->AddForce({0.0f, 8500.0f, 0.0f});
    } catch (const engine::NullReferenceError&) {
        // No bike to jump with: the button does nothing.
    }
}

// BeginLessonStep reads the stored value: 0 teaches the left and right buttons, any other value
// teaches tilting.
void GameManager::select_a_control(int control) {
    try {
        PlayerPrefs::SetInt("control", control);
        Motorcycle_Controller::instance.get()->currentControl();
        controlPanel->SetActive(false);
        Time::SetTimeScale(1.0f);
    } catch (const engine::NullReferenceError&) {
        // A missing bike or panel leaves the choice stored and nothing else.
    }
}

// Goes through the button's own click event, so whatever is bound to it runs as for a touch.
void GameManager::ClickButtonLeft() {
    Required(leftButton->GetComponent<engine::Button>(), "the lean-back button's Button").onClick.Invoke();
}

void GameManager::cancel() {
    // Starts the failure count again, so a first crash after this gets the plain panel and not the
    // snapshot.
    isFail = 0;
    ++skipcount;
    Required(LevelFailedPanel->transform()->GetChild(1), "the fail panel's second child").gameObject()->SetActive(true);
    // The same threshold as in levelFailed, where the test reads "more than 1".
    if (skipcount >= 2) {
        SkipLevelButton->SetActive(true);
        Invoke("ShowFailAd", 0.25f);
    }
}

// Does nothing when called, but delayed calls in cancel and CloseSnapshotThenFail refer to it by
// name.
void GameManager::ShowFailAd() {}

void GameManager::ApplyControlSchemeToBike() { Motorcycle_Controller::instance.get()->currentControl(); }

// Sets all six buttons on every call, so no lock from an earlier lesson step is left behind.
void GameManager::SetButtonsInteractable(const ButtonLocks& open) {
    const std::pair<const engine::Ref<GameObject>&, bool> buttons[] = {
        {jumpButton, open.jump},         {rightButton, open.right}, {leftButton, open.left},
        {throttleButton, open.throttle}, {brakeButton, open.brake}, {pauseButton, open.pause}};
    // Inside this loop "interactable" is the wanted state and hides the helper function of the
    // same name.
    for (const auto& [button, interactable] : buttons)
        Required(button->GetComponent<engine::Button>(), "a HUD button's Button").interactable = interactable;
}

// The race lesson leaves the throttle as it is: the player already rides with it.
void GameManager::EnableTutoraialObjects() {
    trainingLevelThreee->SetActive(true);
    SetButtonsInteractable({.jump = false,
                            .right = false,
                            .left = false,
                            .throttle = interactable(throttleButton),
                            .brake = false,
                            .pause = false});
}

// Ends the race lesson and opens the other five buttons, again passing the throttle's current
// state through unchanged.
void GameManager::DisableTutoraialObjects() {
    SetButtonsInteractable({.jump = true,
                            .right = true,
                            .left = true,
                            .throttle = interactable(throttleButton),
                            .brake = true,
                            .pause = true});
    // The stored value outlasts the session, while the static flag takes effect at once; tutttt
    // copies the first into the second.
    PlayerPrefs::SetInt("TutorialRace", 1);
    disableTutorial::is3rdLevelTut = true;
}

// Runs on each brake release during the lesson, so the overlay may already be on. The brake stays
// open because pressing it is what lets time run again.
void GameManager::EnableBrakeTutorialControls() {
    if (!brakeTrainingLevelSeven->activeSelf()) brakeTrainingLevelSeven->SetActive(true);
    SetButtonsInteractable(
        {.jump = false, .right = false, .left = false, .throttle = false, .brake = true, .pause = false});
}

void GameManager::DisableBrakeTutorialControls() {
    brakeTrainingLevelSeven->SetActive(false);
    SetButtonsInteractable({.jump = true, .right = true, .left = true, .throttle = true, .brake = true, .pause = true});
}

// Leaves only the lean-back button open, the one that isLeftdefine waits for while time is
// stopped.
void GameManager::EnableInAirTutorial() {
    if (!inAirTrainingLevelFour->activeSelf()) inAirTrainingLevelFour->SetActive(true);
    SetButtonsInteractable(
        {.jump = false, .right = false, .left = true, .throttle = false, .brake = false, .pause = false});
}

void GameManager::EnableInAirRightButtonTutorial() {
    // The lean-back overlay goes first, so the two hints are not left on together.
    inAirTrainingLevelFour->SetActive(false);
    inAirTrainingRightButtonLevelFour->SetActive(true);
    SetButtonsInteractable(
        {.jump = false, .right = true, .left = false, .throttle = false, .brake = false, .pause = false});
}

// Hides both overlays and gives back every button, whichever half of the lesson locked them.
void GameManager::DisableInAirRightButtonTutorial() {
    inAirTrainingLevelFour->SetActive(false);
    inAirTrainingRightButtonLevelFour->SetActive(false);
    SetButtonsInteractable({.jump = true, .right = true, .left = true, .throttle = true, .brake = true, .pause = true});
}

}  // namespace game
