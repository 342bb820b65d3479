// The panel buttons, dispatched by name, and the moves between scenes they make.
#include <exception>

#include "common/GameObjectSwitch.h"
#include "common/LevelRules.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "level/Checkpoint.h"
#include "level/GameManager.h"
#include "level/RunHelpers.h"
#include "level/tutorials/disableTutorial.h"
#include "level/tutorials/hideGameObject.h"
#include "menus/MainMenu.h"
#include "menus/levelselect/Level_Selection.h"

namespace game {

using engine::PlayerPrefs;
using engine::SceneManager;

namespace {

// Build positions the gameplay scene moves to.
constexpr int kStartUpScene = 0;
// Next comes here after the last level, whereas Home goes through build position 0.
constexpr int kMenuScene = 1;

int activeBuildIndex() { return SceneManager::GetActiveScene().buildIndex(); }

}  // namespace

// An exception ends the action where it was thrown, and the steps already done stay done. The
// click sound is played outside the try block, so it comes before any of this.
void GameManager::Buttonsargs(const std::string& button) {
    if (clickSound) clickSound->Play();
    try {
        if (!FailureButton(button)) Dispatch(button);
    } catch (const std::exception& e) {
        // A button never stops the game; what failed only reaches the log.
        engine::Debug::LogWarning(std::string("button \"") + button + "\": " + e.what());
    }
}

// Names are compared exactly, including case: "Home" works and "home" falls through without
// effect.
void GameManager::Dispatch(const std::string& button) {
    if (button == "Retry") {
        Retry();
    } else if (button == "upgrade") {
        // Set before Home so that the request is already in place when the scene change begins.
        upgrade = true;
        Home();
    } else if (button == "Home") {
        Home();
    } else if (button == "Pause") {
        Pause();
    } else if (button == "Resume") {
        Resume();
    } else if (button == "adButton" || button == "adClose") {
        ShowLoading();
        SetShown(staticAdComp, false);
        loadlevel();
    } else if (button == "Next") {
        Next();
    } else if (button == "control") {
        PlayerPrefs::SetInt("control", PlayerPrefs::GetInt("control") == 0 ? 1 : 0);
        ApplyControlSchemeToBike();
    } else if (button == "Close") {
        // A panel without an animator is accepted and simply gets no trigger, but the panel itself
        // must be present.
        if (auto* animator = LevelCompletepanel->GetComponent<engine::Animator>()) animator->SetTrigger("_2");
    } else if (button == "CashDoubler") {
        if (rewAdAvailable) rewAdAvailable->gameObject()->SetActive(false);
    }
    // "reward" and "Skip" do nothing here.
}

void GameManager::ShowLoading() {
    SetShown(loading, true);
    SetShown(completeeeComp, false);
}

// What Retry, Home and Next all start afresh: the chances, the clock and the
// checkpoints, so that a respawn before the first new checkpoint goes to the
// start and shows no marker passed.
void GameManager::ResetRunForNewAttempt() {
    ischance = 2;
    jungleFreeRevive = 0;
    lastPointPosition = engine::Vector3::zero();
    cp = 0;
    Checkpoint::lastCheckPoint = 0;
    currentTimer = 0.0f;
}

// Starts the same level again as a fresh run. Unlike Home and Next it keeps isFail and skipcount,
// so cancel can reach its second count over several attempts.
void GameManager::Retry() {
    isRespawn = false;
    disableTutorial::is3rdLevelTut = true;
    hideGameObject::isTutorialTrigger = false;
    ResetRunForNewAttempt();
    // Gravity is a global physics setting rather than part of the scene, so it is set again
    // explicitly before the reload.
    engine::Physics::SetGravity({0.0f, -10.0f, 0.0f});
    star = 3;
    // The key carries the level number, such as "restart3" for level 3. It is written only while
    // it reads 0 and then stays at 1, so it marks that a restart happened, not how many.
    const std::string restartKey = "restart" + std::to_string(Level_Selection::levelindex.get());
    if (PlayerPrefs::GetInt(restartKey) == 0) PlayerPrefs::SetInt(restartKey, 1);
    ShowLoading();
    RandomGameIcon();
    ReloadActiveScene();
    if (buttonsound) buttonsound->Play();
}

void GameManager::Home() {
    isFail = 0;
    disableTutorial::is3rdLevelTut = true;
    hideGameObject::isTutorialTrigger = false;
    skipcount = 0;
    // Ends a freeze left by a lesson before the delayed load is scheduled and the next scene takes
    // over.
    engine::Time::SetTimeScale(1.0f);
    ResetRunForNewAttempt();
    if (buttonsound) buttonsound->Play();
    SilenceBikeEngine();
    ShowLoading();
    ApplySoundSwitch();
    // The short delay keeps this scene alive a moment longer, with the loading panel already
    // showing.
    Invoke("loadHome", 0.1f);
}

int GameManager::LevelCount() const { return static_cast<int>(levels.size()); }

void GameManager::Next() {
    ResetRunForNewAttempt();
    skipcount = 0;
    if (buttonsound) buttonsound->Play();
    isRespawn = false;
    isFail = 0;
    SetShown(completeeeComp, false);
    // Decided from the level just finished, before the index changes. On the menu path the index
    // goes back to 1.
    if (rules::NextGoesToMenu(Level_Selection::levelindex, LevelCount())) {
        Level_Selection::levelindex = 1;
        SceneManager::LoadScene(kMenuScene);
    } else {
        // One scene serves every level: after level 4 the index becomes 5, whose content is
        // levels[4].
        ReloadActiveScene();
        ++Level_Selection::levelindex;
    }
}

// The level counts from 1. Both level numbers and the cleared respawn flag are set before the
// reload, so the new scene finds them in place.
void GameManager::LoadLevelDirectly(int level) {
    isRespawn = false;
    Level_Selection::levelindex = level;
    MainMenu::CurrentLevel = level;
    ReloadActiveScene();
}

void GameManager::levelOne() { LoadLevelDirectly(1); }
void GameManager::levelTwo() { LoadLevelDirectly(2); }
void GameManager::levelThree() { LoadLevelDirectly(3); }
void GameManager::levelForth() { LoadLevelDirectly(4); }
void GameManager::levelSelecth(int level) { LoadLevelDirectly(level); }

// This and loadlevel work relative to the active scene: from build position 3 they load 4 and 2.
// Reordering the build list changes where they lead.
void GameManager::ShowInfoPanel() { SceneManager::LoadScene(activeBuildIndex() + 1); }
void GameManager::loadHome() { SceneManager::LoadScene(kStartUpScene); }
void GameManager::loadlevel() { SceneManager::LoadScene(activeBuildIndex() - 1); }

void GameManager::GameLinks() {}
void GameManager::FBPage() {}
void GameManager::Privacy() {}
void GameManager::InvokeRewAdChecker() {}

}  // namespace game
