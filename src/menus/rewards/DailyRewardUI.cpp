/*
 * Fills one day card and switches its parts to match a state decided elsewhere. The owner sets
 * `day` and `reward` and calls Initialize once for the texts and the picture, then sets `state`
 * and calls Refresh each time the card should be redrawn. Parts are found by child position, so
 * reordering a card's children breaks it.
 */
#include "menus/rewards/DailyRewardUI.h"

#include "common/GameObjectSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

namespace {

enum CardChild { kClaimButton = 0, kSpare = 1, kClaimedMark = 2, kHighlight = 3 };

// A card with too few children gives null for the missing part. Only the upper bound is checked,
// so `index` must not be negative.
engine::Ref<engine::GameObject> CardChildOf(engine::Transform& card, int index) {
    if (index >= card.childCount()) return nullptr;
    return card.GetChild(index)->gameObject();
}

}  // namespace

ENGINE_REGISTER_COMPONENT(DailyRewardUI, engine::Behaviour) {
    t.field("showRewardName", &DailyRewardUI::showRewardName);
    t.field("claimedPanal", &DailyRewardUI::claimedPanal);
    t.field("bikeRewarded1", &DailyRewardUI::bikeRewarded1);
    t.field("bikeRewarded2", &DailyRewardUI::bikeRewarded2);
    t.field("textDay", &DailyRewardUI::textDay);
    t.field("textReward", &DailyRewardUI::textReward);
    t.field("imageRewardBackground", &DailyRewardUI::imageRewardBackground);
    t.field("imageReward", &DailyRewardUI::imageReward);
    t.field("colorClaim", &DailyRewardUI::colorClaim);
}

void DailyRewardUI::Awake() {
    // Keeps the background's initial colour, which the claimed state puts back; it has to be read
    // before the first Refresh.
    if (imageRewardBackground) colorUnclaimed = imageRewardBackground->color;
    SetShown(claimedPanal, false);
}

void DailyRewardUI::Initialize() {
    if (textDay) textDay->text = "Day " + std::to_string(day);
    if (textReward) {
        // From 1 up the number is an amount: 50 with unit "Coins" reads "50", or "50 Coins" with
        // `showRewardName`. Below 1 it is no amount, and the unit alone names the reward.
        if (reward.reward >= 1)
            textReward->text = std::to_string(reward.reward) + (showRewardName ? " " + reward.unit : "");
        else
            textReward->text = reward.unit;
    }
    if (imageReward) imageReward->sprite = reward.sprite;
}

// A calendar that starts again while the panel is open must not keep showing old claims.
void DailyRewardUI::ClearClaimedMarks(engine::Transform& card) {
    SetShown(CardChildOf(card, kClaimedMark), false);
    SetShown(claimedPanal, false);
}

void DailyRewardUI::Refresh() {
    engine::Transform& card = *transform();
    const engine::Ref<engine::GameObject> claimButton = CardChildOf(card, kClaimButton);
    engine::Button* claim = claimButton ? claimButton->GetComponent<engine::Button>() : nullptr;
    engine::Text* label = nullptr;
    // The label is the background's first child, so without a background or a child the card shows
    // no state text.
    if (imageRewardBackground && imageRewardBackground->transform()->childCount() > 0)
        label = imageRewardBackground->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
    engine::Ref<engine::GameObject> background;
    if (imageRewardBackground) background = imageRewardBackground->gameObject();
    // A card can go from one state to another and back, so each case sets the button, the
    // highlight and the claimed marks again instead of relying on the case before.
    switch (state) {
        case DailyRewardState::UNCLAIMED_AVAILABLE:
            SetShown(claimButton, true);
            if (claim) claim->interactable = true;
            SetShown(CardChildOf(card, kHighlight), true);
            if (label) label->text = "CLAIM";
            ClearClaimedMarks(card);
            break;
        case DailyRewardState::CLAIMED:
            SetShown(CardChildOf(card, kSpare), false);
            SetShown(claimButton, false);
            SetShown(CardChildOf(card, kClaimedMark), true);
            if (label) label->text = "CLAIMED";
            SetShown(CardChildOf(card, kHighlight), false);
            SetShown(background, true);
            if (imageRewardBackground) imageRewardBackground->color = colorUnclaimed;
            SetShown(claimedPanal, true);
            SetShown(bikeRewarded1, false);
            SetShown(bikeRewarded2, false);
            break;
        case DailyRewardState::UNCLAIMED_UNAVAILABLE:
            SetShown(CardChildOf(card, kSpare), false);
            SetShown(claimButton, true);
            // The button stays visible on a day that is not due, but cannot be pressed.
            if (claim) claim->interactable = false;
            SetShown(background, true);
            if (label) label->text.clear();
            SetShown(CardChildOf(card, kHighlight), false);
            ClearClaimedMarks(card);
            break;
    }
}

}  // namespace game
