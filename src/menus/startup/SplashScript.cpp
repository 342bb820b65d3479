/*
 * Moves the start-up scenes along with delayed calls. Invoke finds its target by the name
 * registered for the component, so the strings in Start and in the registration must agree.
 */
#include "menus/startup/SplashScript.h"

#include "common/GameObjectSwitch.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/StoragePermission.h"

namespace game {

namespace {
constexpr int kMenuBuildIndex = 1;
}  // namespace

ENGINE_REGISTER_COMPONENT(SplashScript, engine::Behaviour) {
    t.field("AskPermissionPanel", &SplashScript::AskPermissionPanel);
    t.method("ShowInfoPanel", &SplashScript::ShowInfoPanel);
}

void SplashScript::Start() {
    // A second look half a second later, in case the answer was slow to come.
    Invoke("ShowInfoPanel", 2.5f);
    Invoke("ShowInfoPanel", 3.0f);
}

void SplashScript::ShowInfoPanel() {
    // Continues to the next scene in build order, so this scene must not be the last one in the
    // build.
    if (engine::CanWriteExternalStorage())
        engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex() + 1);
    else
        SetShown(AskPermissionPanel, true);
}

ENGINE_REGISTER_COMPONENT(loadScene, engine::Behaviour) { t.method("Load", &loadScene::Load); }

void loadScene::Start() {
    // Set before the delayed call is queued, so a pause carried over from the previous scene does
    // not last into the menu.
    engine::Time::SetTimeScale(1.0f);
    Invoke("Load", 0.5f);
}

void loadScene::Load() { engine::SceneManager::LoadScene(kMenuBuildIndex); }

}  // namespace game
