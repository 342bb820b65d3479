#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// A start-up step that goes on only when the game may write to the pictures
// folder; otherwise it shows its permission panel, whose button asks again.
class SplashScript final : public engine::Behaviour {
    ENGINE_COMPONENT(SplashScript)
public:
    engine::Ref<engine::GameObject> AskPermissionPanel;

    void ShowInfoPanel();

protected:
    void Start() override;
};

// A start-up step that goes to the menu half a second after it starts.
class loadScene final : public engine::Behaviour {
    ENGINE_COMPONENT(loadScene)
public:
    void Load();

protected:
    void Start() override;
};

}  // namespace game
