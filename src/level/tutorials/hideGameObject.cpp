#include "level/tutorials/hideGameObject.h"

#include "engine/core/ReflectionBuilder.h"
#include "level/GameManager.h"

namespace game {

engine::Static<bool> hideGameObject::isTutorialTrigger{false};

ENGINE_REGISTER_COMPONENT(hideGameObject, engine::Behaviour) {
    t.method("setTrueeee", &hideGameObject::setTrueeee);
    t.method("EnableTutorialButtons", &hideGameObject::EnableTutorialButtons);
}

void hideGameObject::Start() { isTutorialTrigger = false; }

void hideGameObject::setTrueeee() { isTutorialTrigger = true; }

void hideGameObject::EnableTutorialButtons() {
    isTutorialTrigger = true;
    GameManager::instance.get()->GameManagerTutorialEnable();
}

}  // namespace game
