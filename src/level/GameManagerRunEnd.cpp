// How a run ends on this controller's side: the completion and failure panels,
// the two failure routes, and the completion's delayed camera and sound calls.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "level/GameManager.h"
#include "level/GameObjectSwitch.h"

namespace game {

namespace {

// The crash gets this long on screen before the failure panel opens.
constexpr float kDelayedFailSeconds = 1.77f;

}  // namespace

void GameManager::levelComplete() {
    isFail = 0;
    skipcount = 0;
    SetShown(HUDPanel, false);
    SetShown(LevelCompletepanel, true);
}

void GameManager::levelFailed() {
    // A rider who has reached the finish cannot fail any more.
    if (isFinished) return;
    SetShown(HUDPanel, false);
    SetShown(LevelFailedPanel, true);
    if (FailedSound) FailedSound->Play();
}

void GameManager::CheckLevelFail() { levelFailed(); }

void GameManager::WaitForSeondsssFail() { Invoke("levelFailed", kDelayedFailSeconds); }

void GameManager::tutorialFunction(bool start) { isTutorialInProgress = start; }

void GameManager::Cameraget() {
    if (cam) cam->farClipPlane = 25.0f;
}

void GameManager::PlayS() {
    if (GoodJobSound) GoodJobSound->Play();
}

}  // namespace game
