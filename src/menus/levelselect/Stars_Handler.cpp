/*
 * Chains delayed calls so that the stars appear in turn: the first at once, the second after 0.6
 * seconds and the third after 1.2.
 */
#include "menus/levelselect/Stars_Handler.h"

#include "common/GameObjectSwitch.h"
#include "engine/core/ReflectionBuilder.h"

namespace game {

namespace {
constexpr float kRevealStep = 0.6f;
}

ENGINE_REGISTER_COMPONENT(Stars_Handler, engine::Behaviour) {
    t.field("stars", &Stars_Handler::stars);
    t.method("ShowSecond", &Stars_Handler::ShowSecond);
    t.method("ShowThird", &Stars_Handler::ShowThird);
}

void Stars_Handler::OnEnable() {
    Show(0);
    Invoke("ShowSecond", kRevealStep);
}

void Stars_Handler::ShowSecond() {
    Show(1);
    Invoke("ShowThird", kRevealStep);
}

void Stars_Handler::ShowThird() { Show(2); }

void Stars_Handler::Show(size_t star) {
    // A list with fewer than three stars is allowed; the missing ones are skipped.
    if (star < stars.size()) SetShown(stars[star], true);
}

}  // namespace game
