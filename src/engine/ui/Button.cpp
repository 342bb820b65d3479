#include "engine/ui/Button.h"

#include "engine/core/ReflectionBuilder.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button, Selectable) {
    t.field("onClick", &Button::onClick);
    t.field("onPress", &Button::onPress);
    t.field("onRelease", &Button::onRelease);
}

void Button::OnPointerClick(const PointerEventData&) {
    // With two fingers on the button, the click comes with the last release.
    if (interactable && !isPressed()) onClick.Invoke();
}

}  // namespace engine
