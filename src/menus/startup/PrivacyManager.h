#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// The start-up scene's consent step: the menu loads only once the player has
// accepted the privacy policy, now or on an earlier launch.
class PrivacyManager final : public engine::Behaviour {
    ENGINE_COMPONENT(PrivacyManager)
public:
    engine::Ref<engine::GameObject> privacypanal;  // the consent panel
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::GameObject> shopPanal;
    engine::Ref<engine::GameObject> cross;

    // The consent panel's accept button.
    void Accept();

protected:
    void Start() override;

private:
    void ProceedToMenu();
    engine::Routine LoadMenuAfterAWhile();
};

}  // namespace game
