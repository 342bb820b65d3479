/*
 * Sets the menus' level statics, loads the gameplay scene at once and runs two frames, so tests
 * begin in a started scene.
 */
#include "GameplayScene.h"

#include "engine/core/SceneRegistry.h"
#include "menus/MainMenu.h"
#include "menus/levelselect/Level_Selection.h"

namespace level_test {

GameplayScene::GameplayScene(int level) : app(testing_support::RepoContent()), level(level) { Load(); }

void GameplayScene::Load() {
    game::Level_Selection::levelindex = level;
    game::MainMenu::CurrentLevel = level;
    app->scenes().LoadNow("GamePlayScene");
    Frames(2);
}

}  // namespace level_test
