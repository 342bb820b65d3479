#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// A UI element the player presses: it tints its target graphic by state
// (normal, highlighted by a gamepad, pressed, disabled) and counts the pointers holding it. Not
// interactable, it takes no new presses; a press already held still ends.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
    ENGINE_COMPONENT(Selectable)
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // the graphic on the same object when not set
    Color normalColor = Color::white();
    Color pressedColor = Color::FromHex(0xC8C8C8);
    Color disabledColor = Color::FromHex(0xC8C8C880, true);
    Color highlightedColor = Color::FromHex(0xB4B4B4);
    // The gamepad's menu highlight is on it.
    bool highlighted = false;

    bool isPressed() const { return !holders_.empty(); }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    // The first pointer pressed it / the last one let go.
    virtual void Pressed(const PointerEventData&) {}
    virtual void Released(const PointerEventData&) {}

private:
    std::vector<int> holders_;  // pointer ids
};

}  // namespace engine
