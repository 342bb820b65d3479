// Every shipped scene, awake: no component is left without a reference it
// cannot work without (the components declare which ones those are). The
// gameplay scene is checked on each of its levels, since waking a level
// removes the objects that level does without.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "level/GameManager.h"
#include "menus/MainMenu.h"
#include "menus/levelselect/Level_Selection.h"
#include "support/TestApp.h"

namespace {

std::string pathOf(const engine::GameObject& object) {
    std::string path = object.name;
    for (const engine::Transform* up = object.transform()->parent(); up; up = up->parent())
        path = up->gameObject()->name + "/" + path;
    return path;
}

// "path: Type.field" for each required reference that is unset or gone, active objects or not.
std::vector<std::string> unwiredReferences() {
    std::vector<std::string> found;
    for (const engine::GameObject* root : engine::SceneManager::GetActiveScene().rootObjects())
        for (const engine::Component* component : root->GetComponentsInChildren<engine::Component>(true))
            for (const std::string& field : engine::MissingReferences(*component))
                found.push_back(pathOf(*component->gameObject()) + ": " + component->typeInfo().name + "." + field);
    return found;
}

// Loads the scene (on `level` where it plays one) and runs its first frame.
std::vector<std::string> unwiredAfterWaking(const std::string& scene, int level) {
    testing_support::TestApp app(testing_support::RepoContent());
    game::Level_Selection::levelindex = level;
    game::MainMenu::CurrentLevel = level;
    app->scenes().LoadNow(scene);
    app->RunFrames(1);
    // A scene may close itself at once (the house-ad page with nothing to show).
    if (engine::SceneManager::sceneCount() == 0) return {};
    return unwiredReferences();
}

int levelsOfGameplayScene() {
    testing_support::TestApp app(testing_support::RepoContent());
    game::Level_Selection::levelindex = 1;
    app->scenes().LoadNow("GamePlayScene");
    return engine::FindObjectOfType<game::GameManager>()->LevelCount();
}

TEST(SceneWiring, EveryShippedSceneWakesWithTheReferencesItsComponentsNeed) {
    const std::filesystem::path scenes = testing_support::RepoContent() / "scenes";
    for (const auto& file : std::filesystem::recursive_directory_iterator(scenes)) {
        if (file.path().extension() != ".json") continue;
        const std::string scene = std::filesystem::relative(file.path(), scenes).replace_extension().string();
        if (scene == "GamePlayScene") continue;
        EXPECT_EQ(unwiredAfterWaking(scene, 0), std::vector<std::string>{}) << scene;
    }
}

TEST(SceneWiring, TheGameplaySceneWakesWiredOnEveryLevelItHolds) {
    const int levels = levelsOfGameplayScene();
    ASSERT_GT(levels, 0);
    for (int level = 1; level <= levels; ++level)
        EXPECT_EQ(unwiredAfterWaking("GamePlayScene", level), std::vector<std::string>{}) << "level " << level;
}

}  // namespace
