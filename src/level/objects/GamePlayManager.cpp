#include "level/objects/GamePlayManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ReflectionBuilder.h"

namespace game {

using engine::PlayerPrefs;

ENGINE_REGISTER_COMPONENT(GamePlayManager, engine::Behaviour) {
    t.field("levels", &GamePlayManager::levels);
    t.method("Next", &GamePlayManager::Next);
}

// A saved number past the list (or below it) shows nothing rather than reading outside it.
void GamePlayManager::Awake() {
    const int levelnum = PlayerPrefs::GetInt("levelnum");
    if (levelnum < 0 || levelnum >= static_cast<int>(levels.size())) return;
    levels[static_cast<std::size_t>(levelnum)]->SetActive(true);
}

void GamePlayManager::Next() { PlayerPrefs::SetInt("levelnum", PlayerPrefs::GetInt("levelnum") + 1); }

}  // namespace game
