#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// The bike's side of the finish line: touching the object tagged "Complete"
// finishes the run and opens the results three seconds later.
class MyControl final : public engine::Behaviour {
    ENGINE_COMPONENT(MyControl)
public:
    void Complete();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
