#include "riding/BrakeZones.h"

#include "common/LevelRules.h"
#include "engine/core/ReflectionBuilder.h"
#include "level/GameManager.h"
#include "menus/levelselect/Level_Selection.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

ENGINE_REGISTER_COMPONENT(StopBikeHeree, PlayerZone) {}
ENGINE_REGISTER_COMPONENT(NormalBiikeeeeValues, PlayerZone) {}
ENGINE_REGISTER_COMPONENT(StopBikeOnChineseHurdle, PlayerZone) {}
ENGINE_REGISTER_COMPONENT(BikeeeStopOnFinnish, PlayerZone) {}

void StopBikeHeree::Fire() {
    GameManager& manager = *GameManager::instance.get();
    manager.HideControls();
    manager.isbrakedefine(true);
    Motorcycle_Controller::instance.get()->StopBikeeeOnBlock();
}

void NormalBiikeeeeValues::Fire() {
    GameManager& manager = *GameManager::instance.get();
    manager.HideControls();
    manager.isbrakedefine(false);
    Motorcycle_Controller& bike = *Motorcycle_Controller::instance.get();
    bike.MoveeeBikeeeOnBlock();
    if (rules::RestoresNormalBodyAfterBlock(Level_Selection::levelindex)) bike.NormalEverything();
}

void StopBikeOnChineseHurdle::Fire() { Motorcycle_Controller::instance.get()->StopInChinesesHurdles(); }

void BikeeeStopOnFinnish::Fire() { Motorcycle_Controller::instance.get()->StopInFinishLevel33(); }

}  // namespace game
