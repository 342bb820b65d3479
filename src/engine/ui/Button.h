#pragma once

#include "engine/core/ComponentMacros.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// onPress when the first pointer presses it, onRelease when the last one lets
// go (wherever it is then), onClick after that last release when it is over
// the button the pointer pressed.
class Button final : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)
public:
    UIEvent<> onClick;
    UIEvent<> onPress;
    UIEvent<> onRelease;

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void Pressed(const PointerEventData&) override { onPress.Invoke(); }
    void Released(const PointerEventData&) override { onRelease.Invoke(); }
};

}  // namespace engine
