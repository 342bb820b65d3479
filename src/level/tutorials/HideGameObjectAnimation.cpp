/*
 * Copies isTutorialSecond into the animator's "isSecond" parameter every frame, so other code can
 * steer the animation by changing that field through ins.
 */
#include "level/tutorials/HideGameObjectAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"

namespace game {

engine::Static<engine::Ref<HideGameObjectAnimation>> HideGameObjectAnimation::ins{nullptr};

ENGINE_REGISTER_COMPONENT(HideGameObjectAnimation, engine::Behaviour) {
    t.field("isRaceTutorial", &HideGameObjectAnimation::isRaceTutorial);
    t.field("isBrakeTutorial", &HideGameObjectAnimation::isBrakeTutorial);
    t.field("isLeftButtonTutorial", &HideGameObjectAnimation::isLeftButtonTutorial);
    t.field("isRightButtonTutorial", &HideGameObjectAnimation::isRightButtonTutorial);
    t.field("isTutorialSecond", &HideGameObjectAnimation::isTutorialSecond);
}

// The latest instance to start takes over ins. Update runs at once so the animator has the right
// value from the start, and it needs anim to be found first.
void HideGameObjectAnimation::Start() {
    ins = this;
    anim = gameObject()->GetComponent<engine::Animator>();
    Update();
}

void HideGameObjectAnimation::Update() { anim->SetBool("isSecond", isTutorialSecond); }

}  // namespace game
