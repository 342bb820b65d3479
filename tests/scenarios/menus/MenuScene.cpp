/*
 * Runs the shipped game inside the test process and drives it through its menus. ShippedGame
 * settles folders and settings before it creates the application, and MenuScene then loads scenes
 * into that application and advances it. Taps are worked out from an object's place on screen and
 * played as input scripts, so they go through the game's input instead of calling a button's
 * handler.
 */
#include "MenuScene.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Settings.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace menus_test {

ShippedGame::ShippedGame(const nlohmann::json& overrides) {
    engine::AppOptions options;
    options.contentDir = testing_support::RepoContent();
    // `data` is declared before `app`, so the folder exists by now and is removed only after the
    // application is gone.
    options.dataDir = data.path();
    options.settings = engine::MergeSettings(engine::ReadSettingsFiles(options.contentDir, std::nullopt));
    // A JSON merge patch: nested objects merge key by key, arrays are replaced whole, and a null
    // removes the key. It must come before the application is built from these options.
    options.settings.merge_patch(overrides);
    app = std::make_unique<engine::Application>(options);
}

MenuScene::MenuScene(const std::string& scene, const nlohmann::json& settings) : app(settings) {
    if (!scene.empty()) Load(scene);
}

void MenuScene::Load(const std::string& scene) {
    app->scenes().LoadNow(scene);
    app->RunFrames(2);
}

void MenuScene::OpenMainPanel() {
    // Stored before the load, because the menu decides from it at the start whether the calendar
    // will open.
    engine::PlayerPrefs::SetInt("weeklyReward", 1);
    Load("MainMenu");
    Seconds(4.2);
}

void MenuScene::Tap(const std::string& path) {
    const engine::GameObject* object = Object(path);
    // A failed ASSERT returns from Tap only; the calling test is marked failed but runs on.
    ASSERT_TRUE(object && object->activeInHierarchy()) << path << " is missing or hidden";
    const auto* rect = object->GetComponent<engine::RectTransform>();
    ASSERT_TRUE(rect) << path << " has no rectangle";
    const engine::Rect pixels = rect->screenRect();
    // Screen pixels have y up; the script's reference screen has y down.
    const float x = (pixels.min.x + pixels.max.x) / 2 * 1280.0f / static_cast<float>(engine::Screen::width());
    // On a 1920 x 1080 screen, a centre at (960, 270) becomes x = 960 * 1280 / 1920 = 640 and y =
    // 720 - 270 * 720 / 1080 = 540.
    const float y = 720.0f - (pixels.min.y + pixels.max.y) / 2 * 720.0f / static_cast<float>(engine::Screen::height());
    testing_support::PlayScript(*app, fmt::format("0 tap {} {}\n", x, y));
    app->RunFrames(3);
}

void MenuScene::PressKey(const std::string& key) { testing_support::PressKeyByScript(*app, key); }

std::string Screen(const std::string& name) { return std::string(kScreens) + "/" + name; }

}  // namespace menus_test
