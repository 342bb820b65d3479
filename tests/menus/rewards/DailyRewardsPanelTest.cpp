/*
 * Runs the daily rewards panel on a simulated phone clock and claims rewards by tapping its cards.
 * A test starts the application at a given local time, taps, and reads the saved keys and the
 * labels; starting again with a later time over the same data folder plays the part of the next
 * visit. The keys LastReward and LastRewardTime carry the streak from run to run. Tests that
 * change those keys while the panel is open call CheckRewards so the calendar takes them in.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "menus/rewards/DailyRewards.h"
#include "menus/rewards/IntegrationDailyRewards.h"
#include "support/TestApp.h"

namespace {

using engine::PlayerPrefs;

// The shipped calendar panel on a canvas, on a phone whose clock reads `localTime` at start-up; the data
// folder outlives the runs, as a phone's does.
class RewardsPanel : public ::testing::Test {
protected:
    void Start(const char* localTime) {
        // The old application must be gone before a new one opens the same data folder.
        app.reset();
        engine::AppOptions options;
        options.contentDir = testing_support::RepoContent();
        options.dataDir = data.path();
        // The text carries its own UTC offset, so the result does not depend on the time zone of
        // the machine running the test.
        options.settings = {{"device", {{"localTime", localTime}}}};
        app = std::make_unique<engine::Application>(options);
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* panel =
            engine::Instantiate(engine::LoadPrefab("prefabs/menus/daily_rewards.json"), canvas->transform());
        // The paths used by the tests start from this name, so it is set explicitly on the
        // instance.
        panel->name = "DailyRewardsPanel";
        app->RunFrames(2);
    }
    void Tap(const std::string& target) {
        engine::InputScript steps = engine::ParseInputScript("0 tap " + target + "\n");
        // Script times count from application start. Adding the current realtime turns a step at 0
        // into one that happens now.
        for (engine::InputScriptStep& step : steps.steps) step.time += app->time().realtime;
        engine::InputSystem::Of(*app).Play(std::move(steps));
        app->RunFrames(3);
    }
    // Returns a message naming the path when there is no text there, so a failed comparison says
    // which object was missing instead of crashing on null.
    static std::string TextOf(const std::string& path) {
        const engine::GameObject* object = engine::GameObject::Find(path);
        const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text at " + path + ">";
    }
    // A card whose claim button is missing, hidden or not interactable counts as not claimable, so
    // the negative checks do not depend on how the panel withholds it.
    static bool Claimable(int day) {
        const std::string card = "Canvas/DailyRewardsPanel/Cards/Day" + std::to_string(day);
        const engine::GameObject* claim = engine::GameObject::Find(card + "/Claim");
        return claim && claim->activeInHierarchy() && claim->GetComponent<engine::Button>()->interactable;
    }
    static game::DailyRewards& Calendar() { return *game::DailyRewards::instance.get(); }

    // Declared before the application, so it is destroyed after it and the folder outlasts
    // everything that uses it.
    testing_support::TempDir data;
    std::unique_ptr<engine::Application> app;
};

TEST_F(RewardsPanel, AFreshInstallClaimsDayOneAndStoresTheLocalClaimTime) {
    Start("2024-03-10T10:00:00+01:00");
    EXPECT_TRUE(Claimable(1));
    for (int day = 2; day <= 7; ++day) EXPECT_FALSE(Claimable(day)) << day;
    EXPECT_EQ(TextOf("Canvas/DailyRewardsPanel/Cards/Day1/Day"), "Day 1");
    EXPECT_EQ(TextOf("Canvas/DailyRewardsPanel/Cards/Day1/Amount"), "100 Coins");
    EXPECT_EQ(TextOf("Canvas/DailyRewardsPanel/Cards/Day4/Amount"), "Bike");

    Tap("Canvas/DailyRewardsPanel/Cards/Day1/Claim");
    EXPECT_EQ(PlayerPrefs::GetInt("LastReward"), 1);
    // The tap lands a few frames after start-up, on the phone's clock.
    const std::string claimTime = PlayerPrefs::GetString("LastRewardTime");
    // The fraction of a second depends on the frame the tap lands in, so the start, the offset and
    // the total length are checked instead of the whole text.
    EXPECT_TRUE(claimTime.starts_with("2024-03-10T10:00:00.")) << claimTime;
    EXPECT_TRUE(claimTime.ends_with("+01:00")) << claimTime;
    EXPECT_EQ(claimTime.size(), std::string("2024-03-10T10:00:00.0000000+01:00").size()) << claimTime;
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 100);
    EXPECT_EQ(PlayerPrefs::GetInt("MY_REWARD_KEY"), 100);
    EXPECT_EQ(TextOf("Canvas/DailyRewardsPanel/Cards/Day1/Background/Label"), "CLAIMED");
    EXPECT_FALSE(Claimable(1));
    const std::string countdown = TextOf("Canvas/DailyRewardsPanel/TimeDue");
    // Moments after the claim slightly less than 24 hours remain, so the hours read 23. The
    // leading space is part of the label.
    EXPECT_EQ(countdown.substr(0, 4), " 23:") << countdown;
}

TEST_F(RewardsPanel, LaterRunsFollowTheDeviceClock) {
    Start("2024-03-10T10:00:00+01:00");
    Tap("Canvas/DailyRewardsPanel/Cards/Day1/Claim");
    const std::string claimTime = PlayerPrefs::GetString("LastRewardTime");

    Start("2024-03-11T09:59:00+01:00");  // 23 h 59 min later
    for (int day = 1; day <= 7; ++day) EXPECT_FALSE(Claimable(day)) << day;
    // Tapping a card that is not open must leave the stored claim time as it was; a rewritten time
    // would push the next claim further away.
    Tap("Canvas/DailyRewardsPanel/Cards/Day2/Claim");
    EXPECT_EQ(PlayerPrefs::GetString("LastRewardTime"), claimTime);

    Start("2024-03-11T16:00:00+01:00");  // 30 h later
    EXPECT_TRUE(Claimable(2));
    Tap("Canvas/DailyRewardsPanel/Cards/Day2/Claim");
    EXPECT_EQ(PlayerPrefs::GetInt("LastReward"), 2);
    // Day 1 paid 100 and day 2 adds 200.
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 300);

    Start("2024-03-13T18:00:00+01:00");  // 50 h after that claim: the streak is broken
    EXPECT_TRUE(Claimable(1));
    // The streak restarts at day 1, so the mark of the earlier day 2 claim has to go as well.
    EXPECT_NE(TextOf("Canvas/DailyRewardsPanel/Cards/Day2/Background/Label"), "CLAIMED");
    EXPECT_EQ(engine::GameObject::Find("Canvas/DailyRewardsPanel/Cards/Day2/ClaimedMark"), nullptr)
        << "day 2 no longer shows as claimed";
}

TEST_F(RewardsPanel, EveryDayClaimsThroughItsOwnCardAndBikesArePaid) {
    struct Day {
        int day;
        const char* key;
        int value;
    };
    // These are the two days whose claim sets a bike key rather than adding coins.
    const Day days[] = {{4, "Bike2", 1}, {7, "Bike3", 1}};
    for (const Day& d : days) {
        SCOPED_TRACE(d.day);
        Start("2024-03-10T10:00:00+01:00");
        PlayerPrefs::SetInt("LastReward", d.day - 1);
        // 25 hours before the clock at start-up: past the 24 hours needed for the next day and
        // short of the 48 that would break the streak.
        PlayerPrefs::SetString("LastRewardTime", "2024-03-09T09:00:00.0000000+01:00");
        PlayerPrefs::SetInt("Coins", 0);
        PlayerPrefs::SetInt("MY_REWARD_KEY", 0);
        // The panel has been running since Start, so the keys changed above take effect through
        // this call.
        Calendar().CheckRewards();
        Tap("Canvas/DailyRewardsPanel/Cards/Day" + std::to_string(d.day) + "/Claim");
        EXPECT_EQ(PlayerPrefs::GetInt("LastReward"), d.day);
        EXPECT_EQ(PlayerPrefs::GetInt(d.key), d.value);
        EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 0);
        // The two bike days differ here: day 4 leaves this key at the 0 set above, while day 7
        // stores -1.
        EXPECT_EQ(PlayerPrefs::GetInt("MY_REWARD_KEY"), d.day == 4 ? 0 : -1);
    }
}

TEST_F(RewardsPanel, ACalendarThatStartsAgainWhileOpenClearsTheOldClaims) {
    Start("2024-03-10T10:00:00+01:00");
    Tap("Canvas/DailyRewardsPanel/Cards/Day1/Claim");
    ASSERT_NE(engine::GameObject::Find("Canvas/DailyRewardsPanel/Cards/Day1/ClaimedMark"), nullptr);
    // The claim was made just now, so 50 hours on is past the 48-hour limit. The panel is not
    // rebuilt, so it has to remove its own old marks.
    Calendar().debugTime += 50 * engine::DateTime::kTicksPerHour;  // as the tester's clock advance does
    app->RunFrames(2);
    EXPECT_TRUE(Claimable(1));
    EXPECT_EQ(engine::GameObject::Find("Canvas/DailyRewardsPanel/Cards/Day1/ClaimedMark"), nullptr);
    EXPECT_EQ(TextOf("Canvas/DailyRewardsPanel/Cards/Day1/Background/Label"), "CLAIM");
}

TEST_F(RewardsPanel, AnUnreadableClaimTimeIsLoggedOnceAndCountsAsNeverClaimed) {
    engine::ConfigureLogging(std::nullopt, false);
    Start("2024-03-10T10:00:00+01:00");
    PlayerPrefs::SetString("LastRewardTime", "yesterday-ish");
    PlayerPrefs::SetInt("LastReward", 3);
    const auto unreadable = [] {
        int count = 0;
        for (const std::string& line : engine::LoggedErrors()) count += line.find("unreadable") != std::string::npos;
        return count;
    };
    // Counts from here on, so lines logged before the check do not matter.
    const int before = unreadable();
    Calendar().CheckRewards();
    // Thirty frames show that the bad text is not reported again on every update.
    app->RunFrames(30);
    EXPECT_EQ(unreadable() - before, 1);
    // The stored day 3 is ignored: without a readable claim time the calendar is back at day 1.
    EXPECT_EQ(Calendar().availableReward, 1);
    Tap("Canvas/DailyRewardsPanel/Cards/Day1/Claim");
    EXPECT_EQ(PlayerPrefs::GetInt("LastReward"), 1);
}

TEST_F(RewardsPanel, ALateSubscriberFindsTheSceneCalendarInsteadOfMakingASecond) {
    Start("2024-03-10T10:00:00+01:00");
    game::DailyRewards::instance = nullptr;  // as before the scene's calendar has woken
    engine::GameObject::Create("Listener")->AddComponent<game::IntegrationDailyRewards>();
    app->RunFrames(1);
    // With the static instance cleared, the listener has to search the scene; creating a calendar
    // of its own would make this 2.
    EXPECT_EQ(engine::FindObjectsOfType<game::DailyRewards>().size(), 1u);
}

}  // namespace
