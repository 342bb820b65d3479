/*
 * Opens the levels the player has reached and starts the one picked. OnEnable unlocks buttons from
 * the saved progress, so the parallel lists of locks and levels must be filled before it runs.
 * levelSelection stores the picked number in two statics and in PlayerPrefs, then has GoToGame
 * load the scene after a delay.
 */
#include "menus/levelselect/Level_Selection.h"

#include <algorithm>
#include <string>

#include "common/GameObjectSwitch.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/MainMenu.h"

namespace game {

using engine::PlayerPrefs;

namespace {
constexpr float kLoadDelay = 2.0f;
}

engine::Static<int> Level_Selection::levelindex{0};

ENGINE_REGISTER_COMPONENT(Level_Selection, engine::Behaviour) {
    t.field("locks", &Level_Selection::locks);
    t.field("levels", &Level_Selection::levels);
    t.field("coinsText", &Level_Selection::coinsText);
    t.field("mainmenumusic", &Level_Selection::mainmenumusic);
    t.field("buttonsound", &Level_Selection::buttonsound);
    t.method("levelSelection", &Level_Selection::levelSelection);
    t.method("GoToGame", &Level_Selection::GoToGame);
    t.method("back", &Level_Selection::back);
}

void Level_Selection::OnEnable() {
    if (mainmenumusic) mainmenumusic->volume = MainMenuManager::music;
    if (buttonsound) buttonsound->volume = MainMenuManager::sound;
    UnlockLevels();
    if (coinsText) coinsText->text = std::to_string(PlayerPrefs::GetInt("Coins"));
}

void Level_Selection::UnlockLevels() {
    // The stored value counts the levels open beyond the first: 0 opens one level, 3 opens four.
    // Widening before the addition keeps the largest int from overflowing.
    const long long open = static_cast<long long>(PlayerPrefs::GetInt("unlockstatus")) + 1;
    // Should the lists differ in length, the shorter one sets the limit, so neither is read past
    // its end.
    const size_t count = std::min(locks.size(), levels.size());
    for (size_t i = 0; i < count && static_cast<long long>(i) < open; ++i) {
        SetShown(locks[i], false);
        if (levels[i]) levels[i]->interactable = true;
    }
}

void Level_Selection::Update() {
    if (engine::Input::GetBackKeyDown()) back();
}

void Level_Selection::levelSelection(int levelnum) {
    levelindex = levelnum;
    MainMenu::CurrentLevel = levelnum;  // the run places the bike by both
    PlayerPrefs::SetInt("Selected_Level", levelnum);
    // GoToGame is found by its registered name, and the level is already stored when it runs.
    Invoke("GoToGame", kLoadDelay);
}

void Level_Selection::GoToGame() { engine::SceneManager::LoadScene("GamePlayScene"); }

void Level_Selection::back() { engine::SceneManager::LoadScene("bikeselection"); }

}  // namespace game
