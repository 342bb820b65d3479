/*
 * Decides at level start whether the brake lesson takes place, then begins it when the zone fires:
 * controls shown, bike made heavy, time frozen.
 */
#include "level/tutorials/BrakeTutorialEnable.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "level/BikeBody.h"
#include "level/GameManager.h"
#include "riding/BodyTrigger.h"

namespace game {

engine::Static<bool> BrakeTutorialEnable::isBrakeTutorialEnable{false};

ENGINE_REGISTER_COMPONENT(BrakeTutorialEnable, RiderZone) { t.field("hurdles", &BrakeTutorialEnable::hurdles); }

// The shared flag outlives a level, so it is reset first. The lesson counts as taught once the
// level starts, even if the rider never reaches the zone.
void BrakeTutorialEnable::Start() {
    isBrakeTutorialEnable = false;
    const bool taught = engine::PlayerPrefs::GetInt("TutorialBrake") != 0;
    for (const engine::Ref<engine::GameObject>& hurdle : hurdles) hurdle->SetActive(!taught);
    gameObject()->SetActive(!taught);
    if (!taught) engine::PlayerPrefs::SetInt("TutorialBrake", 1);
}

void BrakeTutorialEnable::Fire() {
    GameManager::instance.get()->EnableBrakeTutorialControls();
    isBrakeTutorialEnable = true;
    BodyTrigger::ins.get()->Level8DownTraining();
    body = &ActiveBikeBody();
    SetBody(*body, {.mass = 15.0f, .drag = 2.0f, .angularDrag = 2.0f});
    // Game time stands still until other code raises the scale again.
    engine::Time::SetTimeScale(0.0f);
    HideSelf();
}

}  // namespace game
