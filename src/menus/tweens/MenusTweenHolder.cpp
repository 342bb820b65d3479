/*
 * Listens for menu names while enabled and replays the matching groups of tweens in reverse.
 */
#include "menus/tweens/MenusTweenHolder.h"

#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"
#include "menus/tweens/VexEvents.h"
#include "menus/tweens/VexTweener.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MenusTweenHolder, engine::Behaviour) {
    t.field("MenuTweens", &MenusTweenHolder::MenuTweens);
    t.method("PlayMenuTween", &MenusTweenHolder::PlayMenuTween);
}

void MenuTween::PlayTween() const {
    for (const engine::Ref<VexTweener>& tween : tweens)
        if (tween) tween->RevereTween();
}

void MenusTweenHolder::OnEnable() {
    subscription_ = VexEvents::PlayMenuTween->Add([this](const std::string& sender) { PlayMenuTween(sender); });
    // The time scale is global, so enabling this holder also ends a slowdown or pause set
    // elsewhere.
    engine::Time::SetTimeScale(1.0f);
}

void MenusTweenHolder::OnDisable() { VexEvents::PlayMenuTween->Remove(subscription_); }

void MenusTweenHolder::PlayMenuTween(const std::string& sender) {
    // A substring match, so one call can play several groups: "Shop" plays both "Shop" and
    // "ShopPanel".
    for (const MenuTween& group : MenuTweens)
        if (group.MenuName.find(sender) != std::string::npos) group.PlayTween();
}

}  // namespace game
