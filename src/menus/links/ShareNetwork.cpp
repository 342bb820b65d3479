/*
 * Shares a link through the platform and, for the rewarded button, adds coins first. Both buttons
 * end in Shareee, which looks the link up in the settings and falls back to its own text.
 */
#include "menus/links/ShareNetwork.h"

#include "engine/core/ReflectionBuilder.h"
#include "engine/platform/Links.h"
#include "level/LinkSettings.h"
#include "menus/Balance.h"
#include "menus/MainMenu.h"

namespace game {

namespace {
constexpr int kShareReward = 1000;
}  // namespace

ENGINE_REGISTER_COMPONENT(ShareNetwork, engine::Behaviour) {
    t.field("link", &ShareNetwork::link);
    t.field("subject", &ShareNetwork::subject);
    t.method("Shareee", &ShareNetwork::Shareee);
    t.method("shareText", &ShareNetwork::shareText);
}

void ShareNetwork::Shareee() { engine::ShareText(LinkSettings::Current().Named(link).value_or(link)); }

void ShareNetwork::shareText() {
    // Paid before the sheet opens: a cancelled share keeps the coins.
    AddToBalance("Coins", kShareReward);
    // Without a menu only this call is skipped; the coins and the share still go through.
    if (MainMenu* menu = MainMenu::Instance.get().get()) menu->SetText();
    Shareee();
}

}  // namespace game
