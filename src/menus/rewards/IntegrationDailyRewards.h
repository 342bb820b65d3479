#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Keeps the running total of claimed amounts ("MY_REWARD_KEY").
class IntegrationDailyRewards final : public engine::Behaviour {
    ENGINE_COMPONENT(IntegrationDailyRewards)
public:
    void OnClaimPrizeDailyRewards(int day);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int subscription_ = 0;
};

}  // namespace game
