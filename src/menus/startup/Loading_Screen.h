#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace engine {
class UIImage;
}

namespace game {

// The loading overlay between scenes: its bar fills over waitTime, and with
// yesexxit it hides itself after four seconds of real time.
class Loading_Screen final : public engine::Behaviour {
    ENGINE_COMPONENT(Loading_Screen)
public:
    engine::Ref<engine::UIImage> cooldown;  // the bar's fill
    bool coolingDown = false;
    float waitTime = 30.0f;
    bool yesexxit = false;
    float intd = 0.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine HideAfterFourSeconds();
};

}  // namespace game
