// After a crash, on a failure panel without a bike: when the rider respawns,
// when the panel, the revive offer and the snapshot appear, and what the
// revive, skip and snapshot buttons do.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Image.h"
#include "level/GameManager.h"
#include "menus/levelselect/Level_Selection.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector3;
using game::GameManager;

// The fixture panel on `level`, with or without a checkpoint passed in this run.
struct Crash {
    Crash(int level, bool checkpointPassed) : app(RESULTS_TEST_CONTENT) {
        game::Level_Selection::levelindex = level;
        GameManager::lastPointPosition = checkpointPassed ? Vector3(30.0f, 1.0f, 0.0f) : Vector3::zero();
        Load();
    }
    void Load() {
        app->scenes().LoadNow("failure");
        app->RunFrames(1);
        manager = engine::FindObjectOfType<GameManager>();
        GameManager::instance = manager;
        GameObject::Create("SceneNotReloaded");
    }
    // Runs `seconds`; true when the scene was reloaded for a respawn meanwhile.
    bool RespawnedWithin(double seconds) {
        app->RunFor(seconds);
        if (GameObject::Find("SceneNotReloaded")) return false;
        manager = engine::FindObjectOfType<GameManager>();
        GameManager::instance = manager;
        GameObject::Create("SceneNotReloaded");
        return GameManager::isRespawn;
    }
    bool PanelOpen() const { return manager->LevelFailedPanel->activeSelf(); }
    GameObject& Failed(int child) const {
        return *manager->LevelFailedPanel->transform()->GetChild(child)->gameObject();
    }
    bool Shown(const char* path) const { return GameObject::Find(path) != nullptr; }

    testing_support::TestApp app;
    GameManager* manager = nullptr;
};

TEST(DelayedRoute, EveryCrashRespawnsAfterAMomentUntilTwoHundredWithoutACheckpoint) {
    Crash run(5, false);
    for (int crash = 1; crash <= 3; ++crash) {
        run.manager->WaitForSeondsssFail();
        EXPECT_FALSE(run.RespawnedWithin(1.7)) << crash;
        EXPECT_TRUE(run.RespawnedWithin(0.2)) << crash;
        EXPECT_EQ(GameManager::jungleFreeRevive, crash);
    }
    GameManager::jungleFreeRevive = 200;
    run.manager->WaitForSeondsssFail();
    EXPECT_FALSE(run.RespawnedWithin(2.0)) << "the 201st crash offers a revive";
    EXPECT_TRUE(run.Failed(2).activeSelf());
    EXPECT_FALSE(run.Failed(1).activeSelf());
    EXPECT_TRUE(run.manager->watchVideoButton->activeSelf());
    EXPECT_EQ(GameManager::ischance, 0);
    EXPECT_EQ(GameManager::jungleFreeRevive, 4);
    EXPECT_TRUE(run.manager->SkipLevelRewardedButton->activeSelf());
    EXPECT_FALSE(run.PanelOpen());
    run.app->RunFor(4.0);
    EXPECT_TRUE(run.PanelOpen());
    EXPECT_EQ(PlayerPrefs::GetInt("level_fail5"), 1);
}

TEST(DirectRoute, TwoRespawnsAtTheCheckpointThenTheSnapshotThenThePanel) {
    Crash run(15, true);
    run.manager->CheckLevelFail();
    EXPECT_TRUE(run.RespawnedWithin(0.1));
    run.manager->CheckLevelFail();
    EXPECT_TRUE(run.RespawnedWithin(0.1));
    GameManager::isRespawn = false;
    run.manager->CheckLevelFail();
    EXPECT_FALSE(run.RespawnedWithin(1.05));
    ASSERT_TRUE(run.manager->tempPhototexture);
    EXPECT_EQ(run.manager->tempPhototexture->width, 1024);
    EXPECT_EQ(run.manager->tempPhototexture->height, 576);
    EXPECT_TRUE(run.manager->FlashSnap->activeSelf());
    run.app->RunFor(0.5);
    EXPECT_TRUE(run.Shown("Snapshot/Frame/Shot")) << "the snapshot shows";
    run.app->RunFor(1.9);
    EXPECT_FALSE(run.PanelOpen());
    run.app->RunFor(0.2);
    EXPECT_TRUE(run.PanelOpen()) << "2.6 s after the snapshot";
    EXPECT_FALSE(run.Shown("Snapshot")) << "the snapshot closes for the panel";
}

TEST(DirectRoute, WithoutACheckpointTheFirstCrashFailsAndTheSecondShowsTheSnapshot) {
    Crash run(15, false);
    run.manager->CheckLevelFail();
    run.app->RunFor(1.9);
    EXPECT_FALSE(run.PanelOpen());
    run.app->RunFor(0.2);
    EXPECT_TRUE(run.PanelOpen());
    EXPECT_FALSE(run.manager->tempPhototexture);

    run.Load();  // a retry: the failures counted so far stay
    run.manager->CheckLevelFail();
    run.app->RunFor(1.1);
    EXPECT_TRUE(run.manager->tempPhototexture);
    EXPECT_FALSE(run.PanelOpen());
    run.app->RunFor(2.6);
    EXPECT_TRUE(run.PanelOpen());
    EXPECT_TRUE(run.manager->SkipLevelButton->activeSelf()) << "the second failure panel offers the skip";
}

TEST(Revive, WithCoinsCostsTheRevivePriceOrSaysItIsShort) {
    for (const int coins : {2100, 2099}) {
        Crash run(3, false);
        run.manager->CoinsToRevive = 2100;
        PlayerPrefs::SetInt("Coins", coins);
        run.manager->Buttonsargs("usecoins");
        const bool respawned = run.RespawnedWithin(0.1);
        EXPECT_EQ(respawned, coins == 2100) << coins;
        EXPECT_EQ(PlayerPrefs::GetInt("Coins"), coins == 2100 ? 0 : 2099);
        EXPECT_EQ(run.manager->NotEnoughCoins->activeSelf(), !respawned) << coins;
    }
}

TEST(Revive, ClosingTheOfferShowsThePlainPanel) {
    Crash run(5, false);
    run.manager->isFailRewarded = true;
    run.Failed(2).SetActive(true);
    run.manager->CancelRewardedAdsss();
    EXPECT_FALSE(run.Failed(2).activeSelf());
    EXPECT_TRUE(run.Failed(1).activeSelf());
    EXPECT_FALSE(run.Failed(5).activeSelf());
}

TEST(Revive, NoVideoNotesShowForTwoSeconds) {
    Crash run(5, false);
    run.manager->NoVideoAvailable();
    EXPECT_TRUE(run.manager->notAvailableRevive->activeSelf());
    EXPECT_FALSE(run.manager->claimedRewardText->activeSelf());
    run.app->RunFor(2.1);
    EXPECT_FALSE(run.manager->notAvailableSkip->activeSelf());
}

TEST(Skip, RecordsTheSkipAndRaisesTheLevelsMark) {
    Crash run(4, false);
    PlayerPrefs::SetInt("Levels", 2);
    run.manager->SkipPaanaal();
    EXPECT_EQ(PlayerPrefs::GetInt("Levels"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("level_skip4"), 1);
    EXPECT_TRUE(run.manager->loading->activeSelf());
    EXPECT_FALSE(run.manager->watchVideoLoading->activeSelf());
}

// The pictures folder of a home made for the test.
struct TemporaryHome {
    TemporaryHome() : previous(std::getenv("HOME") ? std::getenv("HOME") : "") {
        setenv("HOME", home.path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home.path() / ".config").c_str(), 1);
    }
    ~TemporaryHome() { setenv("HOME", previous.c_str(), 1); }
    testing_support::TempDir home;
    std::string previous;
};

TEST(Snapshot, SavingWritesAPngIntoThePicturesFolderUnderItsTimeStampedName) {
    TemporaryHome desktop;
    Crash run(12, false);
    GameManager::isFail = 1;
    run.manager->CheckLevelFail();
    run.app->RunFor(1.1);
    run.manager->Buttonsargs("SaveSnap");
    const auto pictures = desktop.home.path() / "Pictures";
    ASSERT_TRUE(std::filesystem::exists(pictures));
    const auto saved = std::filesystem::directory_iterator(pictures)->path().filename().string();
    // screen_1280x720_yyyy-MM-dd_HH-mm-ss.png: digits where the pattern has 'd'.
    const std::string shape = "screen_1280x720_dddd-dd-dd_dd-dd-dd.png";
    ASSERT_EQ(saved.size(), shape.size()) << saved;
    for (size_t i = 0; i < shape.size(); ++i)
        EXPECT_TRUE(shape[i] == 'd' ? std::isdigit(static_cast<unsigned char>(saved[i])) != 0 : saved[i] == shape[i])
            << saved;
    run.app->RunFor(0.3);
    EXPECT_TRUE(run.PanelOpen());
}

}  // namespace
