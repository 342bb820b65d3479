// The HUD switches that level objects and the crash detection pull.
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "level/GameManager.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

namespace {

// The bike's body becomes heavy and damped while a level object carries it.
struct BodyPreset {
    float mass, drag, angularDrag;
};
constexpr BodyPreset kCarried{50.0f, 6.0f, 6.0f};
constexpr BodyPreset kRiding{2.0f, 1.0f, 2.5f};

void ApplyToBike(const BodyPreset& preset) {
    engine::Rigidbody& body = *Motorcycle_Controller::instance.get()->body;
    body.mass = preset.mass;
    body.drag = preset.drag;
    body.angularDrag = preset.angularDrag;
}

}  // namespace

void GameManager::DiscableControl() { HUDPanel->SetActive(false); }

void GameManager::EnableControl() { HUDPanel->SetActive(true); }

void GameManager::hideHud() { HUDPanel->SetActive(false); }

void GameManager::HideControls() {
    for (const auto* button : {&jumpButton, &rightButton, &leftButton, &throttleButton, &brakeButton})
        (*button)->SetActive(false);
    Motorcycle_Controller::instance.get()->Fffff();
    isThrottledefine(false);
    isLeftdefine(false);
    isrightdefine(false);
    isbrakedefine(false);
}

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

void GameManager::tutorialFunction(bool start) { isTutorialInProgress = start; }

}  // namespace game
