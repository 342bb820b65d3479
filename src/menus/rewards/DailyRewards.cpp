/*
 * Works out which day can be claimed from the saved position and the clock, and records the claim.
 * InitializeTimer reads the clock, then the debug offset, and only then checks the position,
 * because the check uses the sum of both. `availableReward` and `lastReward` are derived from the
 * store by CheckRewards, so a change to the store shows only after it runs again.
 */
#include "menus/rewards/DailyRewards.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ReflectionBuilder.h"
#include "menus/rewards/RewardCalendar.h"

namespace game {

using engine::DateTime;
using engine::PlayerPrefs;

ENGINE_REGISTER_COMPONENT(DailyRewards, engine::Behaviour) {
    t.field("isSingleton", &DailyRewards::isSingleton);
    t.field("rewards", &DailyRewards::rewards);
    t.field("keepOpen", &DailyRewards::keepOpen);
    t.method("ClaimPrize", &DailyRewards::ClaimPrize);
    t.method("Reset", &DailyRewards::Reset);
}

void DailyRewards::Start() { InitializeTimer(); }

void DailyRewards::InitializeTimer() {
    InitializeDate();
    if (isErrorConnect) {
        onInitialize.Invoke(true, errorMessage);
        return;
    }
    LoadDebugTime();
    CheckRewards();
    onInitialize.Invoke(false, {});
}

// Stored in hours and held in ticks, so a stored 24 moves the clock one day.
void DailyRewards::LoadDebugTime() { debugTime = PlayerPrefs::GetInt(GetDebugTimeKey()) * DateTime::kTicksPerHour; }

void DailyRewards::CheckRewards() {
    const std::string text = PlayerPrefs::GetString(GetLastRewardTimeKey());
    lastRewardTime.reset();
    if (!text.empty()) {
        lastRewardTime = DateTime::Parse(text);
        // The game never writes such a text; a damaged one must not lock the calendar for good.
        if (!lastRewardTime && text != unreadableClaimTime_) {
            unreadableClaimTime_ = text;
            engine::Debug::LogError("DailyRewards: unreadable " + GetLastRewardTimeKey() +
                                    "; counted as never claimed");
        }
    }
    const CalendarPosition position = CheckCalendar(lastRewardTime, PlayerPrefs::GetInt(GetLastRewardKey()),
                                                    NowWithDebugTime(), static_cast<int>(rewards.size()));
    availableReward = position.availableReward;
    lastReward = position.lastReward;
}

void DailyRewards::ClaimPrize() {
    if (availableReward >= 1) {
        // Listeners run while the store still holds the position from before this claim.
        onClaimPrize.Invoke(availableReward);
        PlayerPrefs::SetInt(GetLastRewardKey(), availableReward);
        // The claim time includes the debug offset, so the offset is saved with it. Without that,
        // the clock after a restart would lie before the claim.
        PlayerPrefs::SetString(GetLastRewardTimeKey(), NowWithDebugTime().RoundTripText());
        PlayerPrefs::SetInt(GetDebugTimeKey(), static_cast<int>(debugTime / DateTime::kTicksPerHour));
    }
    // Runs even when nothing was due, so the fields match the store after each call.
    CheckRewards();
}

std::int64_t DailyRewards::GetTimeDifference() const {
    if (!lastRewardTime) return 0;
    return TicksUntilNextClaim(*lastRewardTime, NowWithDebugTime());
}

const Reward& DailyRewards::GetReward(int day) const {
    if (day < 1 || day > static_cast<int>(rewards.size()))
        throw std::out_of_range("DailyRewards: no day " + std::to_string(day) + " in the calendar");
    return rewards[static_cast<size_t>(day - 1)];
}

// Clears only the store; `debugTime` and `lastRewardTime` in memory are left to the caller.
void DailyRewards::Reset() {
    PlayerPrefs::DeleteKey(GetLastRewardKey());
    PlayerPrefs::DeleteKey(GetLastRewardTimeKey());
    PlayerPrefs::DeleteKey(GetDebugTimeKey());
}

void DailyRewards::OnApplicationPause(bool paused) {
    // The base refreshes `now` on resume, so it has to run before the check.
    DailyRewardsCore::OnApplicationPause(paused);
    CheckRewards();
}

}  // namespace game
