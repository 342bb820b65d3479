/*
 * Checks how saved progress behaves, first through the raw key store and then through the manager
 * that adds to currency balances. The manager's setters write the same keys the tests read back
 * directly, so a renamed key shows up as a zero balance. Each test needs a running application
 * before it touches the store or creates objects, and the restart test runs two applications in
 * turn over one data folder.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/PlayerPrefs.h"
#include "menus/PlayerPrefManager.h"
#include "support/TestApp.h"

using engine::GameObject;
using engine::PlayerPrefs;
using game::PlayerPrefManager;

namespace {

TEST(SavedProgress, AFreshInstallReadsDefaults) {
    testing_support::TestApp app;
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("unlockstatus"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("LastRewardTime"), "");
    EXPECT_EQ(PlayerPrefs::GetFloat("setMusicVolume", 0.6f), 0.6f) << "float reads take the caller's default";
    EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
}

TEST(SavedProgress, NumberedKeysAreUnpaddedAndExact) {
    testing_support::TestApp app;
    EXPECT_EQ(PlayerPrefs::Key("Star", 7), "Star7");
    EXPECT_EQ(PlayerPrefs::Key("UnlockBike", 2), "UnlockBike2");
    EXPECT_EQ(PlayerPrefs::Key("restart", 12), "restart12");
    PlayerPrefs::SetInt(PlayerPrefs::Key("Star", 7), 3);
    // Keys are compared as exact text: a padded "Star07" is a different, absent key and reads as 0
    // although "Star7" holds 3.
    EXPECT_EQ(PlayerPrefs::GetInt("Star07"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Star7"), 3);
}

TEST(SavedProgress, ValuesSurviveARestartAndAreSeenInEveryScene) {
    testing_support::TempDir data;
    // Both runs are given the same data folder, which is what carries the values over. The first
    // application lives in its own block so that it is destroyed before the second one starts.
    auto startGame = [&] {
        engine::AppOptions options;
        options.contentDir = testing_support::RepoContent();
        options.dataDir = data.path();
        return std::make_unique<engine::Application>(options);
    };
    {
        auto app = startGame();
        app->scenes().LoadNow("MainMenu");
        PlayerPrefs::SetInt("Coins", 1500);
        PlayerPrefs::SetString("LastRewardTime", "2026-12-23T10:00:00.0000000+00:00");
        app->scenes().LoadNow("GamePlayScene");
        EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1500);
    }
    auto app = startGame();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1500);
    EXPECT_EQ(PlayerPrefs::GetString("LastRewardTime"), "2026-12-23T10:00:00.0000000+00:00");
}

class Manager : public ::testing::Test {
protected:
    PlayerPrefManager* Place(const char* name) { return GameObject::Create(name)->AddComponent<PlayerPrefManager>(); }
    testing_support::TestApp app;
};

TEST_F(Manager, SettersAddToTheBalanceAndNegativeAmountsSpend) {
    PlayerPrefManager* m = Place("Prefs");
    m->SetGameCoins(500);
    m->SetGameCoins(-200);
    EXPECT_EQ(m->GetGameCoins(), 300);
    m->SetGameReward(10, 2, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 310);
    EXPECT_EQ(PlayerPrefs::GetInt("Diamonds"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Gems"), 3);
}

// A balance at the edge of the stored int stops there instead of wrapping to the other sign.
TEST_F(Manager, EveryCurrencyStopsAtTheLimitsOfItsStoredInt) {
    // Limits are taken from int itself, since the balances are read and written with GetInt and
    // SetInt.
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int stored, added, balance;
    };
    // The first three cases overshoot and must stop at the limit. The last two fit exactly and
    // must not be altered: 2147483647 + -2147483648 is -1, and kMax - 1 plus 1 is kMax.
    const Case cases[] = {
        {kMax - 1000, 2000, kMax}, {kMax, kMax, kMax}, {kMin + 5, -10, kMin}, {kMax, kMin, -1}, {kMax - 1, 1, kMax},
    };
    PlayerPrefManager* m = Place("Prefs");
    for (const Case& c : cases) {
        for (const char* key : {"Coins", "Diamonds", "Gems"}) PlayerPrefs::SetInt(key, c.stored);
        m->SetGameReward(c.added, c.added, c.added);
        for (const char* key : {"Coins", "Diamonds", "Gems"})
            EXPECT_EQ(PlayerPrefs::GetInt(key), c.balance) << key << ": " << c.stored << " + " << c.added;
    }
}

TEST_F(Manager, OneInstanceOnlyAndItIsFoundWhenNoneIsRecorded) {
    engine::ConfigureLogging(std::nullopt, false);
    EXPECT_EQ(PlayerPrefManager::Instance(), nullptr);
    EXPECT_EQ(engine::LoggedErrors().size(), 1u) << "a failed search is logged";

    PlayerPrefManager* first = Place("First");
    // A Ref turns false once its object is destroyed, so it can be tested after the step below; a
    // plain pointer would dangle.
    engine::Ref<GameObject> second = Place("Second")->gameObject();
    // The duplicate is gone after one step, so the check has to wait until the application has
    // advanced.
    app->Step(0.02);
    EXPECT_FALSE(second) << "the second manager removed its own object";
    EXPECT_EQ(PlayerPrefManager::Instance(), first);
}

}  // namespace
