#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/math/Color.h"
#include "menus/rewards/Reward.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

namespace game {

// One day card. Its object's children, in order: the claim button (0), a spare slot (1), the claimed
// mark (2) and the highlight (3).
class DailyRewardUI final : public engine::Behaviour {
    ENGINE_COMPONENT(DailyRewardUI)
public:
    bool showRewardName = false;
    engine::Ref<engine::GameObject> claimedPanal;
    engine::Ref<engine::GameObject> bikeRewarded1;
    engine::Ref<engine::GameObject> bikeRewarded2;
    engine::Ref<engine::Text> textDay;
    engine::Ref<engine::Text> textReward;
    engine::Ref<engine::UIImage> imageRewardBackground;  // its first child holds the state's label
    engine::Ref<engine::UIImage> imageReward;
    engine::Color colorClaim = engine::Color::white();
    engine::Color colorUnclaimed = engine::Color::white();
    int day = 0;
    Reward reward;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

    void Initialize();
    // Shows `state`.
    void Refresh();

protected:
    void Awake() override;

private:
    void ClearClaimedMarks(engine::Transform& card);
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::DailyRewardState> {
    static constexpr std::array values{
        std::pair{"UNCLAIMED_AVAILABLE", game::DailyRewardState::UNCLAIMED_AVAILABLE},
        std::pair{"UNCLAIMED_UNAVAILABLE", game::DailyRewardState::UNCLAIMED_UNAVAILABLE},
        std::pair{"CLAIMED", game::DailyRewardState::CLAIMED}};
};
}  // namespace engine
