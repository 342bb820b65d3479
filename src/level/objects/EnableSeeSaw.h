#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"

namespace engine {
class Animator;
}

namespace game {

// The seesaw of a level: held still and its flying props hidden until the
// rider's zone starts it.
class EnableSeeSaw final : public engine::Behaviour {
    ENGINE_COMPONENT(EnableSeeSaw)
public:
    static engine::Static<engine::Ref<EnableSeeSaw>> ins;

    engine::Ref<engine::Animator> seeSaw;
    std::vector<engine::Ref<engine::GameObject>> flyObjects;
    engine::Ref<engine::GameObject> FinalObstacle;

    // Starts the swing 0.35 s from now.
    void EnableSeeSawFunction();
    void NewFunn();

protected:
    void Start() override;

private:
    void ShowProps(bool shown);
};

}  // namespace game
