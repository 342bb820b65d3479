/*
 * Puts the reward calendar on screen and pays out what is claimed. Awake finds the calendar,
 * OnEnable subscribes to its events and Start sets up the cards; after that Update advances the
 * calendar's clock each frame and looks whether a claim is due. A press on a card calls
 * ClaimPrize, which comes back through OnClaimPrize for the payout, and UpdateUI then redraws the
 * cards. Card states are derived from the calendar on each redraw, so the calendar stays the one
 * source of truth.
 */
#include "menus/rewards/DailyRewardsInterface.h"

#include <algorithm>

#include "common/GameObjectSwitch.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "menus/Balance.h"
#include "menus/MainMenu.h"
#include "menus/rewards/DailyRewardUI.h"
#include "menus/rewards/DailyRewards.h"
#include "menus/rewards/RewardCalendar.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DailyRewardsInterface, engine::Behaviour) {
    t.field("dailyRewardPrefab", &DailyRewardsInterface::dailyRewardPrefab);
    t.field("isDebug", &DailyRewardsInterface::isDebug);
    t.field("panelDebug", &DailyRewardsInterface::panelDebug);
    t.field("buttonAdvanceDay", &DailyRewardsInterface::buttonAdvanceDay);
    t.field("buttonAdvanceHour", &DailyRewardsInterface::buttonAdvanceHour);
    t.field("buttonReset", &DailyRewardsInterface::buttonReset);
    t.field("buttonReloadScene", &DailyRewardsInterface::buttonReloadScene);
    t.field("notificationButtonRewarded", &DailyRewardsInterface::notificationButtonRewarded);
    t.field("panelReward", &DailyRewardsInterface::panelReward);
    t.field("textReward", &DailyRewardsInterface::textReward);
    t.field("imageReward", &DailyRewardsInterface::imageReward);
    t.field("buttonCloseReward", &DailyRewardsInterface::buttonCloseReward);
    t.field("textTimeDue", &DailyRewardsInterface::textTimeDue);
    t.method("UpdateUI", &DailyRewardsInterface::UpdateUI);
}

void DailyRewardsInterface::Awake() {
    // Found here and not in Start, because OnEnable runs before Start and needs it to subscribe.
    dailyRewards = GetComponent<DailyRewards>();
    SetShown(notificationButtonRewarded, false);
}

void DailyRewardsInterface::OnEnable() {
    if (!dailyRewards) return;
    // The listeners capture `this`, so the returned numbers are kept for OnDisable to remove them
    // again.
    claimSubscription_ = dailyRewards->onClaimPrize.Add([this](int day) { OnClaimPrize(day); });
    initializeSubscription_ = dailyRewards->onInitialize.Add(
        [this](bool error, const std::string& message) { OnInitialize(error, message); });
}

void DailyRewardsInterface::OnDisable() {
    if (!dailyRewards) return;
    dailyRewards->onClaimPrize.Remove(claimSubscription_);
    dailyRewards->onInitialize.Remove(initializeSubscription_);
}

void DailyRewardsInterface::Start() {
    InitializeDailyRewardsUI();
    SetShown(panelDebug, isDebug);
    WireDebugPanel();
    // The menu closes the panel.
    if (buttonCloseReward) buttonCloseReward->onClick.AddListener([] {});
}

void DailyRewardsInterface::InitializeDailyRewardsUI() {
    if (!dailyRewards || !dailyRewardPrefab) return;
    engine::Transform& cards = *dailyRewardPrefab->transform();
    dailyRewardsUI.clear();
    // The shorter side decides: seven rewards and five children give days 1 to 5.
    const int days = std::min(static_cast<int>(dailyRewards->rewards.size()), cards.childCount());
    for (int day = 1; day <= days; ++day) {
        engine::Transform& card = *cards.GetChild(day - 1);
        DailyRewardUI* ui = card.gameObject()->GetComponent<DailyRewardUI>();
        // A child without the component is skipped but still uses up its day, so the cards after
        // it keep their numbers.
        if (!ui) continue;
        ui->day = day;
        // The card holds a copy, so later changes to the calendar's rewards do not reach it.
        ui->reward = dailyRewards->GetReward(day);
        ui->Initialize();
        dailyRewardsUI.emplace_back(ui);
        // Every card claims through its own button; the calendar knows which day is due.
        if (card.childCount() == 0) continue;
        if (auto* claim = card.GetChild(0)->gameObject()->GetComponent<engine::Button>()) {
            // Listeners add up, so running this method again would put a second claim on the same
            // button.
            claim->onClick.AddListener([this] {
                dailyRewards->ClaimPrize();
                UpdateUI();
            });
        }
    }
    // The cards show their state from the start, whichever of the two starts first.
    if (dailyRewards->isInitialized) UpdateUI();
}

void DailyRewardsInterface::OnInitialize(bool error, const std::string&) {
    if (error) return;
    UpdateUI();
    CheckDue();
}

void DailyRewardsInterface::Update() {
    if (!dailyRewards) return;
    // Ticks before the check, so the countdown uses this frame's time.
    dailyRewards->TickTime();
    CheckDue();
}

void DailyRewardsInterface::CheckDue() {
    const std::int64_t left = dailyRewards->GetTimeDifference();
    // A calendar never claimed reports 0 and so counts as due. While a claim is due, the cards are
    // redrawn and the store is read again each frame.
    if (left <= 0) {
        SetShown(notificationButtonRewarded, true);
        UpdateUI();
    } else if (textTimeDue) {
        textTimeDue->text = " " + FormattedTime(left) + " ";
    }
}

void DailyRewardsInterface::UpdateUI() {
    if (!dailyRewards) return;
    // Refreshes the two fields the loop compares against.
    dailyRewards->CheckRewards();
    for (const engine::Ref<DailyRewardUI>& card : dailyRewardsUI) {
        if (!card) continue;
        // With day 2 claimed last and day 3 due, cards 1 and 2 show as claimed, 3 as available and
        // the rest as unavailable. Days start at 1, so an `availableReward` of 0 matches no card.
        // Being due is tested first and wins over being claimed.
        if (card->day == dailyRewards->availableReward)
            card->state = DailyRewardState::UNCLAIMED_AVAILABLE;
        else if (card->day <= dailyRewards->lastReward)
            card->state = DailyRewardState::CLAIMED;
        else
            card->state = DailyRewardState::UNCLAIMED_UNAVAILABLE;
        card->Refresh();
    }
}

void DailyRewardsInterface::OnClaimPrize(int day) {
    SetShown(notificationButtonRewarded, false);
    // Throws for a day outside the calendar, before anything is paid.
    const Reward& reward = dailyRewards->GetReward(day);
    if (imageReward) imageReward->sprite = reward.sprite;
    // The number also selects the kind of reward: 1 or more is paid in coins, 0 unlocks "Bike2"
    // and -1 unlocks "Bike3". Anything lower pays nothing, though the panel still opens.
    if (reward.reward >= 1) {
        if (textReward) {
            textReward->text = std::to_string(reward.reward) + " ";
            if (textReward->transform()->childCount() > 0)
                textReward->transform()->GetChild(0)->gameObject()->SetActive(true);
        }
        AddToBalance("Coins", reward.reward);
        // Comes after the payment, because SetText reads the saved coins.
        if (MainMenu* menu = MainMenu::Instance.get().get()) menu->SetText();
    } else if (reward.reward == 0 || reward.reward == -1) {
        if (textReward) textReward->text = reward.unit + " ";
        engine::PlayerPrefs::SetInt(reward.reward == 0 ? "Bike2" : "Bike3", 1);
    }
    SetShown(panelReward, true);
}

void DailyRewardsInterface::WireDebugPanel() {
    const auto advance = [this](std::int64_t ticks) {
        // Moves the clock in memory only; the offset reaches the store with the next claim.
        // UpdateUI checks the calendar against the moved clock at once.
        dailyRewards->debugTime += ticks;
        UpdateUI();
    };
    if (buttonAdvanceDay) buttonAdvanceDay->onClick.AddListener([advance] { advance(engine::DateTime::kTicksPerDay); });
    if (buttonAdvanceHour)
        buttonAdvanceHour->onClick.AddListener([advance] { advance(engine::DateTime::kTicksPerHour); });
    if (buttonReset) {
        buttonReset->onClick.AddListener([this] {
            // Reset empties the store, and the next two lines clear what is held in memory. With
            // no last claim, the next Update finds a claim due and redraws the cards.
            dailyRewards->Reset();
            dailyRewards->debugTime = 0;
            dailyRewards->lastRewardTime.reset();
        });
    }
    if (buttonReloadScene) {
        buttonReloadScene->onClick.AddListener(
            [] { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name()); });
    }
}

}  // namespace game
