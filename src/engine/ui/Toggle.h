#pragma once

#include "engine/core/ComponentMacros.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A tick: a click flips isOn, shows or hides the checkmark object and tells
// onValueChanged the new state. Code changes it through SetIsOn.
class Toggle final : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Toggle)
public:
    bool isOn = true;
    Ref<GameObject> checkmark;
    UIEvent<bool> onValueChanged;

    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnEnable() override { ShowCheckmark(); }

private:
    void ShowCheckmark();
};

}  // namespace engine
