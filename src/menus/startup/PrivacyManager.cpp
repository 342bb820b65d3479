/*
 * Gates the menu behind a stored consent flag. Start either goes straight on or shows the panel,
 * whose button calls Accept; both paths meet in ProceedToMenu, which shows the loading object and
 * loads the menu after a real-time wait.
 */
#include "menus/startup/PrivacyManager.h"

#include "common/GameObjectSwitch.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/SceneManager.h"

namespace game {

namespace {
constexpr const char* kAcceptedKey = "PrivacyAccepted";
constexpr int kMenuBuildIndex = 1;
constexpr float kSplashSeconds = 2.0f;
}  // namespace

ENGINE_REGISTER_COMPONENT(PrivacyManager, engine::Behaviour) {
    t.field("privacypanal", &PrivacyManager::privacypanal);
    t.field("loading", &PrivacyManager::loading);
    t.field("shopPanal", &PrivacyManager::shopPanal);
    t.field("cross", &PrivacyManager::cross);
    t.method("Accept", &PrivacyManager::Accept);
}

void PrivacyManager::Start() {
    // Consent is recorded only when the player gives it.
    if (engine::PlayerPrefs::GetInt(kAcceptedKey) == 1) {
        ProceedToMenu();
    } else {
        SetShown(loading, false);
        SetShown(privacypanal, true);
    }
}

void PrivacyManager::Accept() {
    engine::PlayerPrefs::SetInt(kAcceptedKey, 1);
    // Saved at once, before the wait and the scene change, so the consent does not depend on a
    // later save.
    engine::PlayerPrefs::Save();
    ProceedToMenu();
}

void PrivacyManager::ProceedToMenu() {
    SetShown(privacypanal, false);
    SetShown(loading, true);
    StartCoroutine(LoadMenuAfterAWhile());
}

engine::Routine PrivacyManager::LoadMenuAfterAWhile() {
    // Leaves the loading object on screen for two seconds before the load begins.
    co_await engine::WaitForSecondsRealtime{kSplashSeconds};
    engine::SceneManager::LoadScene(kMenuBuildIndex);
}

}  // namespace game
