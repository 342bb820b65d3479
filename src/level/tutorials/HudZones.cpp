#include "level/tutorials/HudZones.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "level/GameManager.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

namespace {

GameManager& Manager() { return *GameManager::instance.get(); }

}  // namespace

ENGINE_REGISTER_COMPONENT(HideControl, RiderZone) {}
ENGINE_REGISTER_COMPONENT(ShowControls, RiderZone) {}
ENGINE_REGISTER_COMPONENT(OnHeree, RiderZone) {}
ENGINE_REGISTER_COMPONENT(EnabeleButtonsLevel11, RiderZone) { t.field("objss", &EnabeleButtonsLevel11::objss); }

void HideControl::Fire() { Manager().HideControls(); }

void ShowControls::Fire() { Manager().ShowControls(); }

void OnHeree::Fire() {
    Manager().ShowControls();
    Manager().isbrakedefine(false);
    Motorcycle_Controller::instance.get()->MoveeeBikeeeOnBlock();
}

void EnabeleButtonsLevel11::Fire() {
    Manager().ShowControls();
    Manager().EnaableControlLevel11();
    objss->SetActive(false);
}

}  // namespace game
