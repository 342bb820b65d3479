#include "GameplayScene.h"

#include "engine/core/SceneRegistry.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Text.h"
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

void GameplayScene::Play(const std::string& script) { PlayIn(*app, script); }

void GameplayScene::PlayIn(engine::Application& app, const std::string& script) {
    engine::InputScript steps = engine::ParseInputScript(script);
    for (engine::InputScriptStep& step : steps.steps) step.time += app.time().realtime;
    engine::InputSystem::Of(app).Play(std::move(steps));
}

void GameplayScene::PressKeyIn(engine::Application& app, const std::string& key) {
    PlayIn(app, "0 key " + key + " down\n0.01 key " + key + " up\n");
    app.RunFrames(2);
}

engine::GameObject* GameplayScene::Object(const std::string& path) { return engine::GameObject::Find(path); }

bool GameplayScene::Shown(const std::string& path) {
    const engine::GameObject* object = Object(path);
    return object && object->activeInHierarchy();
}

std::string GameplayScene::TextOf(const std::string& path) {
    const engine::GameObject* object = Object(path);
    const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<no text at " + path + ">";
}

}  // namespace level_test
