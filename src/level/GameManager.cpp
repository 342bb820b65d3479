/*
 * Turns HUD presses and releases into flags on the level's controller and, on levels 2, 3 and 7,
 * runs lessons that freeze the game until the taught control is held. Start has to run first,
 * because it publishes the static instance and finds the bike that the control calls reach. Each
 * lesson handler records its flag, leaves early when its lesson is not active, then hides the
 * overlay and lets time run on a press, or shows it and stops time on a release. The time scale is
 * shared by these handlers and by the control chooser, so the last call to set it wins. The button
 * locks are likewise replaced as a whole by each lesson helper.
 */
#include "level/GameManager.h"

#include <exception>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "level/StarReveal.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "level/BrakeTutorialEnable.h"
#include "level/TutorialInAirLevel3Enabled.h"
#include "level/disableTutorial.h"
#include "level/hideGameObject.h"
#include "menus/Level_Selection.h"
#include "riding/Motorcycle_Controller.h"
#include "riding/Required.h"

namespace game {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Time;

// Being static, these belong to no single component. The starting values of ischance,
// jungleFreeRevive, lastPointPosition, cp and currentTimer are the same ones ResetRunForNewAttempt
// writes back, so change both places together.
engine::Static<engine::Ref<GameManager>> GameManager::instance{nullptr};
engine::Static<int> GameManager::isFail{0};
// Counts calls of cancel. Retry leaves it alone, so it adds up over attempts at a level, while
// Home and Next set it back to 0.
engine::Static<int> GameManager::skipcount{0};
engine::Static<float> GameManager::currentTimer{0.0f};
engine::Static<int> GameManager::star{3};
engine::Static<int> GameManager::ischance{2};
engine::Static<int> GameManager::jungleFreeRevive{0};
engine::Static<bool> GameManager::isRespawn{false};
engine::Static<engine::Vector3> GameManager::lastPointPosition{engine::Vector3::zero()};
engine::Static<int> GameManager::cp{0};

// The strings are the published names and are independent of the C++ identifiers: renaming a
// member here leaves its string as it was. Odd spellings such as "chechkpointsound" must therefore
// stay exactly as the users of the name write them.
ENGINE_REGISTER_COMPONENT(GameManager, engine::Behaviour) {
    t.field("levels", &GameManager::levels);
    t.field("playerBike", &GameManager::playerBike);
    t.field("playerbikepos", &GameManager::playerbikepos);
    t.field("LevelFailedPanel", &GameManager::LevelFailedPanel);
    t.field("controlPanel", &GameManager::controlPanel);
    t.field("LevelCompletepanel", &GameManager::LevelCompletepanel);
    t.field("LevelPausePanel", &GameManager::LevelPausePanel);
    t.field("HUDPanel", &GameManager::HUDPanel);
    t.field("throttleButton", &GameManager::throttleButton);
    t.field("brakeButton", &GameManager::brakeButton);
    t.field("pauseButton", &GameManager::pauseButton);
    t.field("leftButton", &GameManager::leftButton);
    t.field("rightButton", &GameManager::rightButton);
    t.field("leftRightButton", &GameManager::leftRightButton);
    t.field("jumpButton", &GameManager::jumpButton);
    t.field("SkipLevelButton", &GameManager::SkipLevelButton);
    t.field("playerDirection", &GameManager::playerDirection);
    t.field("checkpoint1", &GameManager::checkpoint1);
    t.field("checkpoint2", &GameManager::checkpoint2);
    t.field("checkpoint3", &GameManager::checkpoint3);
    t.field("checkpoint4", &GameManager::checkpoint4);
    t.field("checkpoint5", &GameManager::checkpoint5);
    t.field("trainingLevelThreee", &GameManager::trainingLevelThreee);
    t.field("brakeTrainingLevelSeven", &GameManager::brakeTrainingLevelSeven);
    t.field("inAirTrainingLevelFour", &GameManager::inAirTrainingLevelFour);
    t.field("inAirTrainingRightButtonLevelFour", &GameManager::inAirTrainingRightButtonLevelFour);
    t.field("backFlip", &GameManager::backFlip);
    t.field("frontFlip", &GameManager::frontFlip);
    t.field("clickSound", &GameManager::clickSound);
    t.field("CompleteSound", &GameManager::CompleteSound);
    t.field("FireWorkSound", &GameManager::FireWorkSound);
    t.field("chechkpointsound", &GameManager::chechkpointsound);
    t.field("mainCamera", &GameManager::mainCamera);
    t.field("tubeTransparent", &GameManager::tubeTransparent);
    t.field("completeCamPos", &GameManager::completeCamPos);
    t.method("isThrottledefine", &GameManager::isThrottledefine);
    t.method("isbrakedefine", &GameManager::isbrakedefine);
    t.method("isLeftdefine", &GameManager::isLeftdefine);
    t.method("isrightdefine", &GameManager::isrightdefine);
    t.method("jump", &GameManager::jump);
    t.method("select_a_control", &GameManager::select_a_control);
    t.method("ClickButtonLeft", &GameManager::ClickButtonLeft);
    t.method("cancel", &GameManager::cancel);
    t.method("ShowFailAd", &GameManager::ShowFailAd);
    t.method("Buttonsargs", &GameManager::Buttonsargs);
    t.method("EnableBrakeTutorialControls", &GameManager::EnableBrakeTutorialControls);
    t.method("EnableInAirTutorial", &GameManager::EnableInAirTutorial);
    t.method("EnableInAirRightButtonTutorial", &GameManager::EnableInAirRightButtonTutorial);
    t.method("DisableInAirRightButtonTutorial", &GameManager::DisableInAirRightButtonTutorial);
    t.method("DiscableControl", &GameManager::DiscableControl);
    t.method("EnableControl", &GameManager::EnableControl);
    t.method("hideHud", &GameManager::hideHud);
    t.method("HideControls", &GameManager::HideControls);
    t.method("ShowControls", &GameManager::ShowControls);
    t.method("DisableControlLevel11", &GameManager::DisableControlLevel11);
    t.method("EnaableControlLevel11", &GameManager::EnaableControlLevel11);
    t.method("levelComplete", &GameManager::levelComplete);
    t.field("starfx", &GameManager::starfx);
    t.field("blankStarFX", &GameManager::blankStarFX);
    t.field("offStar", &GameManager::offStar);
    t.field("completeNumberText", &GameManager::completeNumberText);
    t.field("frontFlipText", &GameManager::frontFlipText);
    t.field("backFlipText", &GameManager::backFlipText);
    t.field("totalTimeText", &GameManager::totalTimeText);
    t.field("completeCoinsText", &GameManager::completeCoinsText);
    t.field("backFlipCoinsText", &GameManager::backFlipCoinsText);
    t.field("frontFlipCoinsText", &GameManager::frontFlipCoinsText);
    t.field("totalTimeCoinsText", &GameManager::totalTimeCoinsText);
    t.field("totalText", &GameManager::totalText);
    t.field("starTextNeededText", &GameManager::starTextNeededText);
    t.field("doubleCoinText", &GameManager::doubleCoinText);
    t.field("cashDoubler", &GameManager::cashDoubler);
    t.field("claimedRewardText", &GameManager::claimedRewardText);
    t.field("rewAdAvailable", &GameManager::rewAdAvailable);
    t.field("cashDoublerEnablerObjects", &GameManager::cashDoublerEnablerObjects);
    t.field("CoinSound", &GameManager::CoinSound);
    t.field("GoodJobSound", &GameManager::GoodJobSound);
    t.field("gamePlayeAudio", &GameManager::gamePlayeAudio);
    t.field("rateUsPanelShow", &GameManager::rateUsPanelShow);
    t.field("cam", &GameManager::cam);
    t.field("target_time_for_3_stars", &GameManager::target_time_for_3_stars);
    t.field("target_time_for_2_stars", &GameManager::target_time_for_2_stars);
    t.method("rateUsComplete", &GameManager::rateUsComplete);
    t.method("Completedelay", &GameManager::Completedelay);
    t.method("Stars1Animation", &GameManager::Stars1Animation);
    t.method("Stars2AnimationAndTime", &GameManager::Stars2AnimationAndTime);
    t.method("Stars3AnimationAndTime", &GameManager::Stars3AnimationAndTime);
    t.method("MissOutCashDoubler", &GameManager::MissOutCashDoubler);
    t.method("CashDoublerPaanaal", &GameManager::CashDoublerPaanaal);
    t.method("RewAvailbe", &GameManager::RewAvailbe);
    t.method("NoRewAvailbe", &GameManager::NoRewAvailbe);
    t.method("PlayS", &GameManager::PlayS);
    t.method("Cameraget", &GameManager::Cameraget);
    t.field("watchVideoButton", &GameManager::watchVideoButton);
    t.field("skipButton", &GameManager::skipButton);
    t.field("SkipLevelRewardedButton", &GameManager::SkipLevelRewardedButton);
    t.field("notAvailableSkip", &GameManager::notAvailableSkip);
    t.field("notAvailableRevive", &GameManager::notAvailableRevive);
    t.field("notAvailableCoin2X", &GameManager::notAvailableCoin2X);
    t.field("NotEnoughCoins", &GameManager::NotEnoughCoins);
    t.field("loading", &GameManager::loading);
    t.field("watchVideoLoading", &GameManager::watchVideoLoading);
    t.field("AskPermissionPanel", &GameManager::AskPermissionPanel);
    t.field("FlashSnap", &GameManager::FlashSnap);
    t.field("BorderImage", &GameManager::BorderImage);
    t.field("RAWimageBG", &GameManager::RAWimageBG);
    t.field("FailedSound", &GameManager::FailedSound);
    t.field("CoinsToRevive", &GameManager::CoinsToRevive);
    t.method("CheckLevelForJungleFail", &GameManager::CheckLevelForJungleFail);
    t.method("Faileddelay", &GameManager::Faileddelay);
    t.method("FailSnap", &GameManager::FailSnap);
    t.method("ShowSnap", &GameManager::ShowSnap);
    t.method("HideSnappp", &GameManager::HideSnappp);
    t.method("FailLargeBanner", &GameManager::FailLargeBanner);
    t.method("OnReviveClicked", &GameManager::OnReviveClicked);
    t.method("increasetext", &GameManager::increasetext);
    t.method("CancelRewardedAdsss", &GameManager::CancelRewardedAdsss);
    t.method("NoVideoAvailable", &GameManager::NoVideoAvailable);
    t.method("NoVideoAvailbeHide", &GameManager::NoVideoAvailbeHide);
    t.method("SkipPaanaal", &GameManager::SkipPaanaal);
    t.method("CheckLevelFail", &GameManager::CheckLevelFail);
    t.method("WaitForSeondsssFail", &GameManager::WaitForSeondsssFail);
    t.method("levelFailed", &GameManager::levelFailed);
    t.method("tutorialFunction", &GameManager::tutorialFunction);
}

namespace {

// Asks about the whole hierarchy rather than the popup's own switch, so a popup that is switched
// on under a hidden parent does not count as showing.
bool showing(const engine::Ref<GameObject>& popup) { return popup->activeInHierarchy(); }

}  // namespace

// The clock is held and the instance published before the bike is set up, so code reached through
// currentControl can already find this manager. The bike found by tag replaces whatever playerBike
// held before.
void GameManager::Start() {
    isCompleted = true;
    instance = this;
    playerBike = &Required(GameObject::FindWithTag("BikeTag"), "the bike tagged \"BikeTag\"");
    Required(playerBike->GetComponent<Motorcycle_Controller>(), "the bike's Motorcycle_Controller").currentControl();
}

// Releasing the throttle does not stop the level clock again, since only a press touches
// isCompleted. The flag and the clock are handled before the lesson test, so they work on every
// level.
void GameManager::isThrottledefine(bool forward) {
    if (forward) isCompleted = false;  // the first press starts the level clock
    isThrottleforward = forward;
    // The lesson needs all three conditions: level 2, is3rdLevelTut still false, and a stored
    // "TutorialRace" other than 1. Retry and Home set is3rdLevelTut to true, which switches this
    // freeze off afterwards.
    const bool raceLesson =
        Level_Selection::levelindex == 2 && !disableTutorial::is3rdLevelTut && PlayerPrefs::GetInt("TutorialRace") != 1;
    if (!raceLesson) return;
    // A press always lets time run, but a release freezes it only once isTutorialTrigger is set.
    // Letting go of the throttle before that point leaves the time scale as it is.
    if (forward) {
        trainingLevelThreee->SetActive(false);
        Time::SetTimeScale(1.0f);
    } else if (hideGameObject::isTutorialTrigger) {
        // The lesson waits until the throttle is held again.
        trainingLevelThreee->SetActive(true);
        Time::SetTimeScale(0.0f);
    }
}

// Outside level 7 this only records the flag. On level 7 with the lesson off, both press and
// release set normal speed, so no freeze from the lesson remains.
void GameManager::isbrakedefine(bool brake) {
    isBrakebackward = brake;
    if (Level_Selection::levelindex != 7) return;
    if (!BrakeTutorialEnable::isBrakeTutorialEnable) {
        Time::SetTimeScale(1.0f);
    } else if (brake) {
        // Time runs only while the brake is held: the release branch brings the overlay back and
        // freezes again, with the brake as the one open button.
        brakeTrainingLevelSeven->SetActive(false);
        Time::SetTimeScale(1.0f);
    } else {
        EnableBrakeTutorialControls();
        Time::SetTimeScale(0.0f);
    }
}

// First half of the level 3 lesson. While isInAir is set, holding the button lets time run so that
// the back flip can happen, and letting go early freezes the game again with the hint shown.
void GameManager::isLeftdefine(bool left) {
    isleftside = left;
    if (Level_Selection::levelindex != 3 || !TutorialInAirLevel3Enabled::isInAir) return;
    // The popup is tested before the button state, so once the back flip shows, a press and a
    // release both move on. Usually the release that ends the flip does it.
    if (showing(backFlip)) {
        // The back flip is done: on to the lean-forward lesson.
        inAirTrainingLevelFour->SetActive(false);
        inAirTrainingRightButtonLevelFour->SetActive(true);
        // These two flags hand the lesson over. With isInAir false, later calls of isLeftdefine
        // stop at the guard above, and with isInAirRight true, isrightdefine starts to act.
        isInAirRight = true;
        TutorialInAirLevel3Enabled::isInAir = false;
        EnableInAirRightButtonTutorial();
        // The second half begins frozen, with the right button as the only one open, so pressing
        // it is what gets time moving again.
        Time::SetTimeScale(0.0f);
    } else if (left) {
        inAirTrainingLevelFour->SetActive(false);
        Time::SetTimeScale(1.0f);
    } else {
        EnableInAirTutorial();
        Time::SetTimeScale(0.0f);
    }
}

// Second half of the level 3 lesson, active only after isLeftdefine has set isInAirRight. It
// follows the same hold-to-run pattern, with the front flip popup as the sign of success.
void GameManager::isrightdefine(bool right) {
    isRightside = right;
    if (Level_Selection::levelindex != 3 || !isInAirRight) return;
    if (showing(frontFlip)) {
        Time::SetTimeScale(1.0f);
        // Clearing the flag ends the lesson: later presses only set isRightside, and all six
        // buttons take input again.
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

void GameManager::jump() {
    try {
        Motorcycle_Controller& bike = *Motorcycle_Controller::instance.get();
        // The ground test keeps a second press in mid-air from adding another push. The force
        // points straight up, with nothing on the other two axes.
        if (bike.onGround) bike.body->AddForce({0.0f, 8500.0f, 0.0f});
    } catch (const std::exception&) {
        // No bike to jump with: the button does nothing.
    }
}

// The choice is stored before currentControl is called, so that call can already read the new
// value. If the bike step throws, the panel stays open and the time scale is unchanged, because
// both come after it.
void GameManager::select_a_control(int control) {
    try {
        PlayerPrefs::SetInt("control", control);
        Motorcycle_Controller::instance.get()->currentControl();
        controlPanel->SetActive(false);
        Time::SetTimeScale(1.0f);
    } catch (const std::exception&) {
        // A missing bike or panel leaves the choice stored and nothing else.
    }
}

// Runs the listeners attached to the button just as a click would. This method does not set
// isleftside itself.
void GameManager::ClickButtonLeft() {
    Required(leftButton->GetComponent<engine::Button>(), "the lean-back button's Button").onClick.Invoke();
}

// Closes one failure and counts it. The first call brings skipcount to 1 and shows only the
// panel's child; the second brings it to 2 and also shows the skip button, as does each later call
// until the count is reset.
void GameManager::cancel() {
    isFail = 0;
    ++skipcount;
    // Children are counted from 0, so index 1 is the second one. Reordering the panel's children
    // changes what appears here.
    Required(LevelFailedPanel->transform()->GetChild(1), "the fail panel's second child").gameObject()->SetActive(true);
    if (skipcount >= 2) {
        SkipLevelButton->SetActive(true);
        Invoke("ShowFailAd", 0.25f);
    }
}

void GameManager::ShowFailAd() {}

// FailureButton sees the name first, and a true result means it has dealt with it, so a name it
// claims never reaches the tests below. The click sound is optional and is played for unknown
// names too.
void GameManager::Buttonsargs(const std::string& button) {
    if (clickSound) clickSound->Play();
    if (FailureButton(button)) return;
    if (button == "control") {
        // Stored 0 becomes 1 and any other value becomes 0, so a 2 stored through select_a_control
        // goes to 0 on the next toggle.
        PlayerPrefs::SetInt("control", PlayerPrefs::GetInt("control") == 0 ? 1 : 0);
        ApplyControlSchemeToBike();
    }
}

// Call this after "control" has been stored, as both the toggle and select_a_control do with
// currentControl.
void GameManager::ApplyControlSchemeToBike() { Motorcycle_Controller::instance.get()->currentControl(); }

// Writes all six buttons on every call, so each lock replaces the previous one completely and
// nothing has to be undone between lessons. A new HUD button needs an entry both here and in
// ButtonLocks. leftRightButton is not covered.
void GameManager::SetButtonsInteractable(const ButtonLocks& open) {
    const std::pair<const engine::Ref<GameObject>&, bool> buttons[] = {
        {jumpButton, open.jump},         {rightButton, open.right}, {leftButton, open.left},
        {throttleButton, open.throttle}, {brakeButton, open.brake}, {pauseButton, open.pause}};
    for (const auto& [button, interactable] : buttons)
        Required(button->GetComponent<engine::Button>(), "a HUD button's Button").interactable = interactable;
}

// Shows the hint and leaves only the brake open; even pause is shut. The time scale is left to the
// caller, which freezes right after this.
void GameManager::EnableBrakeTutorialControls() {
    if (!brakeTrainingLevelSeven->activeSelf()) brakeTrainingLevelSeven->SetActive(true);
    SetButtonsInteractable({.jump = false, .right = false, .left = false, .throttle = false, .brake = true, .pause = false});
}

// Leaves only the left button open, because isLeftdefine is the handler that can end this freeze.
void GameManager::EnableInAirTutorial() {
    if (!inAirTrainingLevelFour->activeSelf()) inAirTrainingLevelFour->SetActive(true);
    SetButtonsInteractable({.jump = false, .right = false, .left = true, .throttle = false, .brake = false, .pause = false});
}

// Swaps the two hints itself, so it gives the same picture whether it is called on the handover or
// on a later release of the right button.
void GameManager::EnableInAirRightButtonTutorial() {
    inAirTrainingLevelFour->SetActive(false);
    inAirTrainingRightButtonLevelFour->SetActive(true);
    SetButtonsInteractable({.jump = false, .right = true, .left = false, .throttle = false, .brake = false, .pause = false});
}

// Hides both hints and opens every button in the table, which also lifts the locks set in the left
// half of the lesson.
void GameManager::DisableInAirRightButtonTutorial() {
    inAirTrainingLevelFour->SetActive(false);
    inAirTrainingRightButtonLevelFour->SetActive(false);
    SetButtonsInteractable({.jump = true, .right = true, .left = true, .throttle = true, .brake = true, .pause = true});
}

// Only records the state; hints, button locks and the time scale stay as they are.
void GameManager::tutorialFunction(bool start) { isTutorialInProgress = start; }

}  // namespace game
