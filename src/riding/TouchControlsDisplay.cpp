#include "riding/TouchControlsDisplay.h"

#include "engine/core/ReflectionBuilder.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "level/GameManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TouchControlsDisplay, engine::Behaviour) {}

void TouchControlsDisplay::LateUpdate() {
    GameManager* hud = GameManager::instance.get().get();
    if (!hud) return;
    const bool drawn = engine::Input::touchInUse();
    for (auto button : {&GameManager::throttleButton, &GameManager::brakeButton, &GameManager::leftButton,
                        &GameManager::rightButton, &GameManager::jumpButton})
        if (engine::GameObject* control = (hud->*button).get())
            for (engine::Graphic* graphic : control->GetComponentsInChildren<engine::Graphic>(true))
                graphic->SetHidden(!drawn);
}

}  // namespace game
