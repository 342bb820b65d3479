#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Statics.h"

namespace game {

// The main menu. For now only the switches and choices the gameplay scene reads.
class MainMenu final : public engine::Behaviour {
    ENGINE_COMPONENT(MainMenu)
public:
    static engine::Static<bool> musiconoff;
    static engine::Static<bool> soundonoff;
    static engine::Static<bool> isLaunch;
    static engine::Static<int> CurrentLevel;
};

// The menu's volumes, shared with the gameplay scene.
class MainMenuManager final : public engine::Behaviour {
    ENGINE_COMPONENT(MainMenuManager)
public:
    static engine::Static<float> music;
    static engine::Static<float> sound;
};

}  // namespace game
