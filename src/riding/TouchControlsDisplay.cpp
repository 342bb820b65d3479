#include "riding/TouchControlsDisplay.h"

#include "engine/core/Hierarchy.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "level/GameManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TouchControlsDisplay, engine::Behaviour) {}

void TouchControlsDisplay::LateUpdate() {
    GameManager* hud = GameManager::instance.get().get();
    if (!hud) return;
    Shown now{engine::Input::touchInUse(), engine::Hierarchy::revision(), {}};
    size_t i = 0;
    for (auto button : {&GameManager::throttleButton, &GameManager::brakeButton, &GameManager::leftButton,
                        &GameManager::rightButton, &GameManager::jumpButton})
        now.controls[i++] = (hud->*button).get();
    if (now == shown_) return;  // the same graphics, already showing it
    for (engine::GameObject* control : now.controls)
        if (control)
            for (engine::Graphic* graphic : control->GetComponentsInChildren<engine::Graphic>(true))
                graphic->SetHidden(!now.drawn);
    shown_ = now;
}

}  // namespace game
