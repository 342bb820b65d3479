/*
 * Hides itself at start if the race lesson is already marked as taught; otherwise it shows the
 * lesson's objects and freezes time when fired. It only reads the mark and does not set it.
 */
#include "level/tutorials/EnableTutorials3rdLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"
#include "level/GameManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EnableTutorials3rdLevel, RiderZone) {}

void EnableTutorials3rdLevel::Start() {
    if (engine::PlayerPrefs::GetInt("TutorialRace") != 0) HideSelf();
}

void EnableTutorials3rdLevel::Fire() {
    GameManager::instance.get()->EnableTutoraialObjects();
    engine::Time::SetTimeScale(0.0f);
    HideSelf();
}

}  // namespace game
