#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Selectable, Behaviour) {
    t.field("interactable", &Selectable::interactable);
    t.field("targetGraphic", &Selectable::targetGraphic);
    t.field("normalColor", &Selectable::normalColor);
    t.field("pressedColor", &Selectable::pressedColor);
    t.field("disabledColor", &Selectable::disabledColor);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() { holders_.clear(); }

void Selectable::LateUpdate() {
    if (Graphic* graphic = targetGraphic.get())
        graphic->SetTint(!interactable ? disabledColor
                         : isPressed() ? pressedColor
                         : highlighted ? highlightedColor
                                       : normalColor);
}

void Selectable::OnPointerDown(const PointerEventData& data) {
    if (!interactable || std::find(holders_.begin(), holders_.end(), data.pointerId) != holders_.end()) return;
    holders_.push_back(data.pointerId);
    if (holders_.size() == 1) Pressed(data);
}

void Selectable::OnPointerUp(const PointerEventData& data) {
    if (std::erase(holders_, data.pointerId) > 0 && holders_.empty()) Released(data);
}

}  // namespace engine
