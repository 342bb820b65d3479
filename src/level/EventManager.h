#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Animation and menu events of the gameplay scene, by name: "credits" goes home.
class EventManager final : public engine::Behaviour {
    ENGINE_COMPONENT(EventManager)
public:
    void _event(const std::string& name);
};

}  // namespace game
