#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ComponentMacros.h"
#include "menus/rewards/DailyRewardsCore.h"
#include "menus/rewards/Reward.h"

namespace game {

// The calendar of daily rewards: which day can be claimed now, and the claim itself. Its position lives
// in the saved store ("LastReward", "LastRewardTime", "DebugTime").
class DailyRewards final : public DailyRewardsCore<DailyRewards> {
    ENGINE_COMPONENT(DailyRewards)
public:
    std::vector<Reward> rewards;                     // day 1 first
    std::optional<engine::DateTime> lastRewardTime;  // none: never claimed
    int availableReward = 0;                         // 0: nothing to claim now
    int lastReward = 0;                              // 0: none claimed in this streak
    bool keepOpen = false;
    Listeners<int> onClaimPrize;
    std::int64_t debugTime = 0;  // ticks a tester moved the clock forward

    void InitializeTimer();
    void LoadDebugTime();
    void CheckRewards();
    void ClaimPrize();
    // Ticks left until the next claim; zero or negative when it is due.
    std::int64_t GetTimeDifference() const;
    // Day 1 is the first; a day outside the calendar throws std::out_of_range.
    const Reward& GetReward(int day) const;
    void Reset();

    static std::string GetLastRewardKey() { return "LastReward"; }
    static std::string GetLastRewardTimeKey() { return "LastRewardTime"; }
    static std::string GetDebugTimeKey() { return "DebugTime"; }

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::DateTime NowWithDebugTime() const { return now.AddTicks(debugTime); }

    std::string unreadableClaimTime_;  // the last text reported, so it is logged once
};

}  // namespace game
