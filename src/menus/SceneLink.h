#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// A menu button that opens another scene by its name (the menu's way into the garage and the full
// level list).
class SceneLink final : public engine::Behaviour {
    ENGINE_COMPONENT(SceneLink)
public:
    std::string scene;

    void Load();
};

}  // namespace game
