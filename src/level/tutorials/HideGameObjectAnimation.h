#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"

namespace engine {
class Animator;
}

namespace game {

// A lesson overlay's animation, told every frame whether it plays its second part.
class HideGameObjectAnimation final : public engine::Behaviour {
    ENGINE_COMPONENT(HideGameObjectAnimation)
public:
    static engine::Static<engine::Ref<HideGameObjectAnimation>> ins;
    engine::Ref<engine::Animator> anim;
    bool isRaceTutorial = false;
    bool isBrakeTutorial = false;
    bool isLeftButtonTutorial = false;
    bool isRightButtonTutorial = false;
    bool isTutorialSecond = false;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
