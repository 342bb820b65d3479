// The HUD switches that level objects and the crash detection pull.
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "level/BikeBody.h"
#include "level/GameManager.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

namespace {

// The bike's body becomes heavy and damped while a level object carries it.
constexpr BodyTuning kCarried{.mass = 50.0f, .drag = 6.0f, .angularDrag = 6.0f};
// EnaableControlLevel11 sets these fixed numbers; it does not restore whatever the body had before
// it was carried.
constexpr BodyTuning kRiding{.mass = 2.0f, .drag = 1.0f, .angularDrag = 2.5f};

void ApplyToBike(const BodyTuning& tuning) { SetBody(ActiveBikeBody(), tuning); }

}  // namespace

// Switches the whole panel, so each button keeps its own active flag for when the panel returns.
void GameManager::DiscableControl() { HUDPanel->SetActive(false); }

void GameManager::EnableControl() { HUDPanel->SetActive(true); }

void GameManager::hideHud() { HUDPanel->SetActive(false); }

// Hides the five riding buttons one by one and leaves the HUD panel itself alone.
void GameManager::HideControls() {
    for (const auto* button : {&jumpButton, &rightButton, &leftButton, &throttleButton, &brakeButton})
        (*button)->SetActive(false);
    Motorcycle_Controller::instance.get()->Fffff();
    // The flags are cleared by hand so that a control held at this moment does not stay on. The
    // calls also run the lesson branches, which can change the time scale.
    isThrottledefine(false);
    isLeftdefine(false);
    isrightdefine(false);
    isbrakedefine(false);
}

// The input flags stay false until the next press.
void GameManager::ShowControls() {
    for (const auto* button : {&jumpButton, &rightButton, &leftButton, &throttleButton, &brakeButton})
        (*button)->SetActive(true);
}

void GameManager::DisableControlLevel11() {
    HUDPanel->SetActive(false);
    ApplyToBike(kCarried);
}

void GameManager::EnaableControlLevel11() {
    HUDPanel->SetActive(true);
    ApplyToBike(kRiding);
}

}  // namespace game
