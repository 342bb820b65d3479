#include "level/Revival_Handler.h"

#include <cmath>

#include "common/Required.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "level/GameManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Revival_Handler, engine::Behaviour) {
    t.field("timeLeft", &Revival_Handler::timeLeft);
    t.required("startText", &Revival_Handler::startText);
    t.required("RevivePanal", &Revival_Handler::RevivePanal);
    t.required("FailPanal", &Revival_Handler::FailPanal);
}

ENGINE_REGISTER_COMPONENT(animBehaviour, engine::Behaviour) {
    t.field("currentAnimation", &animBehaviour::currentAnimation);
    t.field("state", &animBehaviour::state);
}

namespace {
constexpr int kDeclineRevive = 5;
}

void Revival_Handler::Update() {
    timeLeft -= engine::Time::deltaTime();
    startText->text = std::to_string(std::lround(timeLeft));
    if (timeLeft >= 1.0f) return;
    RevivePanal->SetActive(false);
    FailPanal->SetActive(true);
}

void animBehaviour::Start() {
    Required(gameObject()->GetComponent<engine::Animator>(), "the animator beside animBehaviour")
        .AddStateExitHook(*this, state, [this](const std::string&) { StateEnded(); });
}

void animBehaviour::StateEnded() {
    if (currentAnimation != kDeclineRevive) return;
    GameManager& manager = *GameManager::instance.get();
    Required(manager.LevelFailedPanel->transform()->GetChild(1), "the failure panel's second child")
        .gameObject()
        ->SetActive(false);
    manager.cancel();
}

}  // namespace game
