#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace engine {
class Button;
class Text;
class UIImage;
}  // namespace engine

namespace game {

class DailyRewards;
class DailyRewardUI;

// The calendar panel, next to its DailyRewards: the day cards, the claimed-reward display, the
// countdown and the payout of a claim.
class DailyRewardsInterface final : public engine::Behaviour {
    ENGINE_COMPONENT(DailyRewardsInterface)
public:
    engine::Ref<engine::GameObject> dailyRewardPrefab;  // its children are the day cards, in day order
    bool isDebug = false;
    engine::Ref<engine::GameObject> panelDebug;
    engine::Ref<engine::Button> buttonAdvanceDay;
    engine::Ref<engine::Button> buttonAdvanceHour;
    engine::Ref<engine::Button> buttonReset;
    engine::Ref<engine::Button> buttonReloadScene;
    engine::Ref<engine::GameObject> notificationButtonRewarded;  // the reward-ready marker
    engine::Ref<engine::GameObject> panelReward;
    engine::Ref<engine::Text> textReward;
    engine::Ref<engine::UIImage> imageReward;
    engine::Ref<engine::Button> buttonCloseReward;
    engine::Ref<engine::Text> textTimeDue;
    std::vector<engine::Ref<DailyRewardUI>> dailyRewardsUI;
    engine::Ref<DailyRewards> dailyRewards;

    void InitializeDailyRewardsUI();
    void UpdateUI();
    void OnInitialize(bool error, const std::string& errorMessage);
    void OnClaimPrize(int day);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void CheckDue();
    void WireDebugPanel();

    int claimSubscription_ = 0;
    int initializeSubscription_ = 0;
};

}  // namespace game
