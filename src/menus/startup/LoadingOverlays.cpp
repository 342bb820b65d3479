/*
 * Drives the overlays around ads, mostly by switching objects as they are enabled or their
 * animations end. The ad overlay has two clocks: Update drains an amount by frame time for the bar
 * and label, while a coroutine counts ten real seconds. Whichever finishes first reveals the close
 * button, so a paused game can still be left.
 */
#include "menus/startup/LoadingOverlays.h"

#include <string>

#include "common/GameObjectSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

namespace {
// Serves both as the starting amount and as the real seconds before the close button appears.
constexpr float kFullAmount = 10.0f;
constexpr int kPausedCountFrom = 9;
}  // namespace

ENGINE_REGISTER_COMPONENT(for_loading, engine::Behaviour) {
    t.field("loadingbar", &for_loading::loadingbar);
    t.field("textind", &for_loading::textind);
    t.field("textldng", &for_loading::textldng);
    t.field("crossButton", &for_loading::crossButton);
    t.field("nativeAd", &for_loading::nativeAd);
    t.field("timer", &for_loading::timer);
    t.field("currntamount", &for_loading::currntamount);
    t.field("speed", &for_loading::speed);
}

// Resets the state left by the previous showing before the coroutines start. The extra count in
// timer runs only if the game is already paused at this moment.
void for_loading::OnEnable() {
    SetShown(nativeAd, true);
    SetShown(crossButton, false);
    SetShown(textind, true);
    currntamount = kFullAmount;
    StartCoroutine(CloseAfterTenSeconds());
    if (!timer) return;
    if (engine::Time::timeScale() == 0.0f) {
        timer->gameObject()->SetActive(true);
        StartCoroutine(CountDownWhilePaused());
    } else {
        timer->text.clear();
    }
}

void for_loading::Update() {
    // The amount stops at about 1, so at speed 1 the close button comes after some nine seconds of
    // game time. The cast truncates: 9.98 is shown as 9.
    if (currntamount > 1.0f) {
        currntamount -= speed * engine::Time::deltaTime();
        if (textind)
            if (auto* label = textind->GetComponent<engine::Text>())
                label->text = engine::Time::timeScale() == 1.0f ? std::to_string(static_cast<int>(currntamount)) : "";
    }
    // Repeats on later frames too, which keeps the button shown and the label hidden.
    if (currntamount <= 1.0f) ShowClose();
    if (loadingbar)
        if (auto* fill = loadingbar->GetComponent<engine::UIImage>()) fill->fillAmount = currntamount / kFullAmount;
}

void for_loading::ShowClose() {
    SetShown(crossButton, true);
    SetShown(textind, false);
}

engine::Routine for_loading::CloseAfterTenSeconds() {
    co_await engine::WaitForSecondsRealtime{kFullAmount};
    ShowClose();
}

engine::Routine for_loading::CountDownWhilePaused() {
    // Each step waits for its own second from the start, so the count keeps time over ten steps.
    const float start = engine::Time::realtimeSinceStartup();
    for (int left = kPausedCountFrom; left >= 0; --left) {
        // For 9 the due time is start + 1 second and for 0 it is start + 10.
        const float due = start + static_cast<float>(kPausedCountFrom + 1 - left);
        co_await engine::WaitForSecondsRealtime{due - engine::Time::realtimeSinceStartup()};
        if (timer) timer->text = std::to_string(left);
    }
}

ENGINE_REGISTER_COMPONENT(Loading_Scene_To_Scene, engine::Behaviour) {
    t.field("ads_panal", &Loading_Scene_To_Scene::ads_panal);
    t.method("loadingFalse", &Loading_Scene_To_Scene::loadingFalse);
}

void Loading_Scene_To_Scene::OnEnable() { SetShown(ads_panal, false); }

void Loading_Scene_To_Scene::loadingFalse() {
    // The panel is shown before this object switches itself off.
    SetShown(ads_panal, true);
    gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(setLoadingOn, engine::Behaviour) {
    t.field("loading", &setLoadingOn::loading);
    t.field("ads_panal", &setLoadingOn::ads_panal);
}

void setLoadingOn::OnEnable() { SetShown(loading, true); }

void setLoadingOn::OnDisable() { SetShown(ads_panal, false); }

ENGINE_REGISTER_COMPONENT(Ads_Loading, engine::Behaviour) {
    t.field("AdICons", &Ads_Loading::AdICons);
    t.method("loadingDone", &Ads_Loading::loadingDone);
}

void Ads_Loading::loadingDone() {
    gameObject()->SetActive(false);
    // The icons appear only after the animation's own object has been hidden.
    for (const auto& icon : AdICons) SetShown(icon, true);
}

}  // namespace game
