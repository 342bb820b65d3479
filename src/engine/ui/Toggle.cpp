#include "engine/ui/Toggle.h"

#include "engine/core/ReflectionBuilder.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Toggle, Selectable) {
    t.field("isOn", &Toggle::isOn);
    t.field("checkmark", &Toggle::checkmark);
    t.field("onValueChanged", &Toggle::onValueChanged);
    t.method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    ShowCheckmark();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (interactable) SetIsOn(!isOn);
}

void Toggle::ShowCheckmark() {
    if (GameObject* mark = checkmark.get()) mark->SetActive(isOn);
}

}  // namespace engine
