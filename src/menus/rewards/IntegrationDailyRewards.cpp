/*
 * Adds the reward number of each claimed day to the "MY_REWARD_KEY" balance and saves at once,
 * listening only while enabled.
 */
#include "menus/rewards/IntegrationDailyRewards.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/core/ReflectionBuilder.h"
#include "menus/Balance.h"
#include "menus/rewards/DailyRewards.h"

namespace game {

ENGINE_REGISTER_COMPONENT(IntegrationDailyRewards, engine::Behaviour) {}

void IntegrationDailyRewards::OnEnable() {
    subscription_ = DailyRewards::Instance()->onClaimPrize.Add([this](int day) { OnClaimPrizeDailyRewards(day); });
}

void IntegrationDailyRewards::OnDisable() {
    // Reads the recorded instance directly, because Instance() could create a new calendar just to
    // unsubscribe from it.
    if (DailyRewards* rewards = DailyRewards::instance.get().get()) rewards->onClaimPrize.Remove(subscription_);
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
    AddToBalance("MY_REWARD_KEY", DailyRewards::Instance()->GetReward(day).reward);
    engine::PlayerPrefs::Save();
}

}  // namespace game
