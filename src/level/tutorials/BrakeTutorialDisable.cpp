/*
 * Undoes what BrakeTutorialEnable set up: clears the shared flag, removes the lesson's controls,
 * returns time to normal speed and makes the bike light again, with mass 2 instead of 15.
 */
#include "level/tutorials/BrakeTutorialDisable.h"

#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "level/BikeBody.h"
#include "level/GameManager.h"
#include "level/tutorials/BrakeTutorialEnable.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BrakeTutorialDisable, RiderZone) {}

void BrakeTutorialDisable::Fire() {
    BrakeTutorialEnable::isBrakeTutorialEnable = false;
    GameManager::instance.get()->DisableBrakeTutorialControls();
    engine::Time::SetTimeScale(1.0f);
    body = &ActiveBikeBody();
    SetBody(*body, {.mass = 2.0f, .drag = 1.0f, .angularDrag = 2.5f});
    HideSelf();
}

}  // namespace game
