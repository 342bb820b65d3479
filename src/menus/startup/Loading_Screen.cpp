/*
 * Fills a bar while the overlay is active and can hide the overlay by itself. The two run apart:
 * the bar follows frame time, the hiding counts real seconds, so the overlay may vanish with the
 * bar part full.
 */
#include "menus/startup/Loading_Screen.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"
#include "engine/ui/UIImage.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Loading_Screen, engine::Behaviour) {
    t.field("cooldown", &Loading_Screen::cooldown);
    t.field("coolingDown", &Loading_Screen::coolingDown);
    t.field("waitTime", &Loading_Screen::waitTime);
    t.field("yesexxit", &Loading_Screen::yesexxit);
    t.field("intd", &Loading_Screen::intd);
}

void Loading_Screen::OnEnable() {
    intd = 0.0f;
    // Each showing starts with an empty bar, not where the last one stopped.
    if (cooldown) cooldown->fillAmount = 0.0f;
    if (yesexxit) StartCoroutine(HideAfterFourSeconds());
}

void Loading_Screen::Update() {
    // Adds each frame's share of waitTime: at 30, a frame of 0.3 seconds adds 0.01. The check on
    // waitTime prevents a division by zero.
    if (coolingDown && cooldown && waitTime > 0.0f) cooldown->fillAmount += engine::Time::deltaTime() / waitTime;
}

engine::Routine Loading_Screen::HideAfterFourSeconds() {
    while (true) {
        co_await engine::WaitForSecondsRealtime{1.0f};
        intd += 1.0f;
        // Reached on the fourth pass, since OnEnable set intd to zero.
        if (intd >= 4.0f) {
            gameObject()->SetActive(false);
            co_return;
        }
    }
}

}  // namespace game
