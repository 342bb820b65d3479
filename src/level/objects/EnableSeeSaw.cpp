#include "level/objects/EnableSeeSaw.h"

#include "common/GameObjectSwitch.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"

namespace game {

engine::Static<engine::Ref<EnableSeeSaw>> EnableSeeSaw::ins;

ENGINE_REGISTER_COMPONENT(EnableSeeSaw, engine::Behaviour) {
    t.field("seeSaw", &EnableSeeSaw::seeSaw);
    t.field("flyObjects", &EnableSeeSaw::flyObjects);
    t.field("FinalObstacle", &EnableSeeSaw::FinalObstacle);
    t.method("EnableSeeSawFunction", &EnableSeeSaw::EnableSeeSawFunction);
    t.method("NewFunn", &EnableSeeSaw::NewFunn);
}

// Every part is optional: a seesaw without its props still swings.
void EnableSeeSaw::Start() {
    ins = this;
    if (seeSaw) seeSaw->SetEnabled(false);
    ShowProps(false);
}

void EnableSeeSaw::EnableSeeSawFunction() { Invoke("NewFunn", 0.35f); }

void EnableSeeSaw::NewFunn() {
    if (seeSaw) seeSaw->SetEnabled(true);
    ShowProps(true);
}

void EnableSeeSaw::ShowProps(bool shown) {
    for (const auto& prop : flyObjects) SetShown(prop, shown);
    SetShown(FinalObstacle, shown);
}

}  // namespace game
