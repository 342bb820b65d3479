// After a crash: respawn at once, or the failure panel with its revive and
// skip offers, and on every second failure a snapshot of the crash first.
#include <chrono>
#include <exception>
#include <memory>
#include <string>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "cameras/SmoothFollow.h"
#include "common/GameObjectSwitch.h"
#include "common/LevelRules.h"
#include "common/Required.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/platform/Folders.h"
#include "engine/platform/StoragePermission.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "level/GameManager.h"
#include "level/RunHelpers.h"
#include "level/tutorials/disableTutorial.h"
#include "menus/levelselect/Level_Selection.h"

namespace game {

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// Crashes without passing a checkpoint before a level with free respawns gives up.
constexpr int kFreeRespawns = 200;
// Width and height keep a 16:9 picture: 1024 / 16 = 64 and 576 / 9 = 64.
constexpr int kSnapshotWidth = 1024;
constexpr int kSnapshotHeight = 576;
constexpr float kSnapshotFieldOfView = 40.0f;

// The index counts from zero, so 1 is the panel's second child.
GameObject& Child(const engine::Ref<GameObject>& panel, int index) {
    return *Required(panel->transform()->GetChild(index), "a child of the failure panel").gameObject();
}

// Writes only over 0, so a key that already holds another value keeps it.
void MarkOnce(const std::string& key) {
    if (PlayerPrefs::GetInt(key) == 0) PlayerPrefs::SetInt(key, 1);
}

}  // namespace

// The delayed call is named by a string, so renaming the method means changing the string too.
void GameManager::WaitForSeondsssFail() { Invoke("CheckLevelForJungleFail", 1.77f); }

void GameManager::CheckLevelForJungleFail() {
    // The call arrives late, and by then the level may be finished or a result panel open.
    if (IsOpen(LevelCompletepanel) || IsOpen(LevelFailedPanel) || isFinished) return;
    // Counts before comparing: a count of 199 becomes 200 and still respawns, while 200 becomes
    // 201 and falls through to the branches below.
    if (++jungleFreeRevive <= kFreeRespawns) {
        Respawn();
        isFailRewarded = true;
    } else if (ischance <= 0) {
        Faileddelay();
        jungleFreeRevive = 0;
    } else {
        // Child 2 takes the place of child 1; CancelRewardedAdsss swaps them back, but only while
        // isFailRewarded is set.
        Child(LevelFailedPanel, 1).SetActive(false);
        Child(LevelFailedPanel, 2).SetActive(true);
        watchVideoButton->SetActive(true);
        isFailRewarded = true;
        ischance = ischance - 2;
        // Restarting at 4 leaves 196 free respawns, counts 5 to 200, before this offer can come
        // again.
        jungleFreeRevive = 4;
        // The skip offer needs the chances to land exactly on 0: 2 - 2 shows it, 3 - 2 does not.
        if (ischance == 0 && rules::OffersRewardedSkip(Level_Selection::levelindex))
            SkipLevelRewardedButton->SetActive(true);
        Invoke("levelFailed", 4.0f);
    }
}

void GameManager::CheckLevelFail() {
    // Undoes a freeze left by a lesson or a pause before the failure sequence starts.
    engine::Time::SetTimeScale(1.0f);
    isFail = isFail + 1;
    // A stored x of exactly 0 rules out a respawn: the failure sequence starts even with chances
    // left, and one is still taken.
    if (lastPointPosition.get().x == 0.0f) {
        ischance = ischance - 1;
        Faileddelay();
    } else if (ischance >= 1) {
        ischance = ischance - 1;
        Respawn();
    } else {
        Faileddelay();
    }
}

void GameManager::Faileddelay() {
    // CheckLevelFail has already counted this crash. From 0, the first makes isFail 1 and gets the
    // plain panel after 2 seconds; a second makes it 2, resets it and takes the snapshot path.
    if (isFail < 2) {
        Invoke("levelFailed", 2.0f);
        skipcount = skipcount + 1;
        Invoke("FailLargeBanner", 1.5f);
    } else {
        isFail = 0;
        if (!isFinished) Invoke("FailSnap", 1.0f);
        skipcount = skipcount + 1;
    }
    HideBikeExhaust();
}

void GameManager::levelFailed() {
    // Several timers can ask for the panel, for example when the player closes the snapshot and
    // HideSnappp still fires later. The first one opens it and the rest stop here.
    if (IsOpen(LevelCompletepanel) || IsOpen(LevelFailedPanel) || isFinished) return;
    SilenceBikeEngine();
    if (gamePlayeAudio) gamePlayeAudio->Stop();
    // Faileddelay has already raised skipcount, so from 0 the button first appears on the second
    // failure.
    if (skipcount > 1) SkipLevelButton->SetActive(true);
    LevelFailedPanel->SetActive(true);
    MarkOnce(PlayerPrefs::Key("level_fail", Level_Selection::levelindex));
    FailedSound->Play();
}

void GameManager::Respawn() {
    isRespawn = true;
    // Set before the reload because isThrottledefine skips the race lesson while this static flag
    // is true.
    disableTutorial::is3rdLevelTut = true;
    ReloadActiveScene();
}

// ---- The crash snapshot ----

void GameManager::FailSnap() {
    // The failure panel comes after the snapshot whatever happens to the picture.
    Invoke("ShowSnap", 0.5f);
    // Measured from the call to Faileddelay, FailSnap runs at 1.0 s, ShowSnap at 1.5 s and this at
    // 3.5 s. The failure panel follows at 3.6 s and ShowFailAd at 4.0 s.
    Invoke("HideSnappp", 2.5f);
    try {
        cam->fieldOfView = kSnapshotFieldOfView;
        auto target = std::make_shared<engine::RenderTexture>(kSnapshotWidth, kSnapshotHeight, 24);
        // The camera draws into the texture for one render; clearing the target afterwards sends
        // its output back to the screen.
        cam->targetTexture = target;
        cam->Render();
        cam->targetTexture = nullptr;
        // The pixels are read into an image held by the manager, since SaveSnapshotThenFail may
        // need them after this method has returned.
        tempPhototexture = std::make_shared<engine::Image>(target->ReadPixels());
        Required(RAWimageBG->GetComponent<engine::RawImage>(), "the snapshot's raw image").texture = tempPhototexture;
        FlashSnap->SetActive(true);
        SilenceBikeEngine();
        Required(mainCamera->GetComponent<SmoothFollow>(), "the follow camera").SetEnabled(false);
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("snapshot: ") + e.what());
    }
}

void GameManager::ShowSnap() {
    // BorderImage's parent is the frame, and the frame's parent is the container that
    // FailLargeBanner hides.
    engine::Transform& frame = *BorderImage->transform()->parent();
    Required(frame.GetChild(2), "the snapshot frame's picture").gameObject()->SetActive(true);
    frame.parent()->gameObject()->SetActive(true);
}

void GameManager::HideSnappp() { CloseSnapshotThenFail(0.1f, 0.5f); }

void GameManager::FailLargeBanner() {
    GameObject& container = *BorderImage->transform()->parent()->parent()->gameObject();
    if (container.activeSelf()) container.SetActive(false);
}

// The closing animation is triggered at once and has "after" seconds to play before the container
// goes and the failure panel opens. The callers pass a larger adAfter, such as 0.1 and 0.5, so
// ShowFailAd comes after the panel.
void GameManager::CloseSnapshotThenFail(float after, float adAfter) {
    Invoke("levelFailed", after);
    Invoke("FailLargeBanner", after);
    engine::GameObject& frame = *BorderImage->transform()->parent()->gameObject();
    Required(frame.GetComponent<engine::Animator>(), "the snapshot frame's animator").SetTrigger("close");
    Invoke("ShowFailAd", adAfter);
}

void GameManager::SaveSnapshotThenFail() {
    // Queued before the file is written, so a failed save cannot keep the failure panel away. The
    // picture is null if the capture threw before storing it.
    CloseSnapshotThenFail(0.2f, 0.55f);
    if (tempPhototexture) SavePhoto(*tempPhototexture);
}

std::string GameManager::ScreenShotName(int width, int height) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    const std::string file = fmt::format("screen_{}x{}_{:%Y-%m-%d_%H-%M-%S}.png", width, height, fmt::localtime(now));
    return (engine::PicturesFolder() / file).string();
}

void GameManager::SavePhoto(const engine::Image& picture) {
    try {
        const std::filesystem::path file = ScreenShotName(1280, 720);
        // Creates missing parent folders too, and accepts a folder that already exists.
        std::filesystem::create_directories(file.parent_path());
        picture.SavePng(file);
        engine::Debug::Log("snapshot saved: " + file.string());
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("snapshot not saved: ") + e.what());
    }
}

// ---- Revive and skip ----

void GameManager::OnReviveClicked() { Respawn(); }

void GameManager::increasetext() {
    loading->SetActive(true);
    Respawn();
}

// Declines the revive offer; without an earlier offer the panel is left untouched.
void GameManager::CancelRewardedAdsss() {
    if (!isFailRewarded) return;
    Child(LevelFailedPanel, 2).SetActive(false);
    Child(LevelFailedPanel, 1).SetActive(true);
    Child(LevelFailedPanel, 5).SetActive(false);
}

void GameManager::NoVideoAvailable() {
    // All three notes go on together, whichever offer asked for the video, and NoVideoAvailbeHide
    // clears them after 2 seconds.
    for (const auto* note : {&notAvailableSkip, &notAvailableRevive, &notAvailableCoin2X}) (*note)->SetActive(true);
    claimedRewardText->SetActive(false);
    Invoke("NoVideoAvailbeHide", 2.0f);
}

void GameManager::NoVideoAvailbeHide() {
    for (const auto* note : {&notAvailableSkip, &notAvailableRevive, &notAvailableCoin2X}) (*note)->SetActive(false);
}

void GameManager::SkipPaanaal() {
    loading->SetActive(true);
    watchVideoLoading->SetActive(false);
    const int level = Level_Selection::levelindex;
    MarkOnce(PlayerPrefs::Key("level_skip", level));
    // Progress only rises: level 5 lifts a stored 3 to 5, while a stored 8 stays 8.
    if (level >= PlayerPrefs::GetInt("Levels")) PlayerPrefs::SetInt("Levels", level);
    Buttonsargs("Next");
}

// Returns true once the name is recognised, even if the action stopped at a question or a lack of
// coins; false tells the caller that the button is not one of these.
bool GameManager::FailureButton(const std::string& button) {
    if (button == "WatchVideo") {
        Respawn();
    } else if (button == "usecoins") {
        const int coins = PlayerPrefs::GetInt("Coins");
        // Having exactly the price is enough and leaves 0 coins.
        if (coins < CoinsToRevive) {
            NotEnoughCoins->SetActive(true);
            return true;
        }
        loading->SetActive(true);
        // The price is stored before Respawn reloads the scene.
        PlayerPrefs::SetInt("Coins", coins - CoinsToRevive);
        Respawn();
    } else if (button == "SaveSnap") {
        // The platform's answer decides: save now, or ask first.
        if (!engine::CanWriteExternalStorage()) {
            AskPermissionPanel->SetActive(true);
            return true;
        }
        SaveSnapshotThenFail();
    } else if (button == "Allow") {
        // Saves without asking the platform again; if writing fails, SavePhoto logs it and the
        // failure panel still comes.
        AskPermissionPanel->SetActive(false);
        SaveSnapshotThenFail();
    } else if (button == "Deny") {
        AskPermissionPanel->SetActive(false);
        CloseSnapshotThenFail(0.2f, 0.55f);
    } else if (button == "CloseSnap") {
        CloseSnapshotThenFail(0.1f, 0.5f);
    } else {
        return false;
    }
    return true;
}

}  // namespace game
