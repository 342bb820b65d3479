#include "level/StarReveal.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(StarReveal, engine::Behaviour) {
    t.field("ea", &StarReveal::ea);
    t.field("isEnd", &StarReveal::isEnd);
    t.field("delay", &StarReveal::delay);
}

void StarReveal::Update() {
    if (isEnd) return;
    engine::Transform& stars = *transform();
    if (!revealing_) {
        for (int i = 0; i < stars.childCount(); ++i) stars.GetChild(i)->gameObject()->SetActive(false);
        revealing_ = true;
        elapsed_ = 0.0f;
        shown_ = 0;
    }
    elapsed_ += engine::Time::deltaTime();
    while (shown_ < ea && shown_ < stars.childCount() && elapsed_ >= delay * static_cast<float>(shown_ + 1))
        stars.GetChild(shown_++)->gameObject()->SetActive(true);
    if (shown_ >= ea || shown_ >= stars.childCount()) {
        isEnd = true;
        revealing_ = false;
    }
}

}  // namespace game
