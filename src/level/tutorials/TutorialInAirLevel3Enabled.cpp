#include "level/tutorials/TutorialInAirLevel3Enabled.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"
#include "level/GameManager.h"

namespace game {

engine::Static<bool> TutorialInAirLevel3Enabled::isInAir{false};

ENGINE_REGISTER_COMPONENT(TutorialInAirLevel3Enabled, RiderZone) {}

void TutorialInAirLevel3Enabled::Start() {
    isInAir = false;
    if (engine::PlayerPrefs::GetInt("TutorialLeftRight") != 0) {
        HideSelf();
        return;
    }
    gameObject()->SetActive(true);
    // Marked at once: a player who leaves mid-lesson is not taught it again.
    engine::PlayerPrefs::SetInt("TutorialLeftRight", 1);
}

void TutorialInAirLevel3Enabled::Fire() {
    isInAir = true;
    GameManager::instance.get()->EnableInAirTutorial();
    HideSelf();
    engine::Time::SetTimeScale(0.0f);
}

}  // namespace game
