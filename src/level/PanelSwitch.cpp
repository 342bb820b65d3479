/*
 * Switches one referenced panel on or off through two methods registered by name, so a button can
 * call them.
 */
#include "level/PanelSwitch.h"

#include "common/GameObjectSwitch.h"
#include "engine/core/ReflectionBuilder.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PanelSwitch, engine::Behaviour) {
    t.field("panel", &PanelSwitch::panel);
    t.method("Show", &PanelSwitch::Show);
    t.method("Hide", &PanelSwitch::Hide);
}

void PanelSwitch::Show() { SetShown(panel, true); }

void PanelSwitch::Hide() { SetShown(panel, false); }

}  // namespace game
