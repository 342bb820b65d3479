#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Slider, Selectable) {
    t.field("minValue", &Slider::minValue);
    t.field("maxValue", &Slider::maxValue);
    t.field("value", &Slider::value);
    t.field("wholeNumbers", &Slider::wholeNumbers);
    t.field("fillRect", &Slider::fillRect);
    t.field("handleRect", &Slider::handleRect);
    t.field("onValueChanged", &Slider::onValueChanged);
    t.method("SetValue", &Slider::SetValue);
}

float Slider::Clamped(float v) const {
    v = Mathf::Clamp(v, Mathf::Min(minValue, maxValue), Mathf::Max(minValue, maxValue));
    return wholeNumbers ? Mathf::Round(v) : v;
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamped(newValue);
    UpdateVisuals();
}

float Slider::normalizedValue() const { return Mathf::InverseLerp(minValue, maxValue, value); }

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(minValue, maxValue, normalized)); }

void Slider::OnEnable() { SetValueWithoutNotify(value); }

// Code may have written `value` or the limits directly; keep the slider consistent.
void Slider::LateUpdate() {
    Selectable::LateUpdate();
    SetValueWithoutNotify(value);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (isPressed()) FollowPointer(data);
}

void Slider::FollowPointer(const PointerEventData& data) {
    if (!interactable) return;
    // The track is the area the handle or the fill moves in.
    const RectTransform* track = GetComponent<RectTransform>();
    for (const RectTransform* moving : {handleRect.get(), fillRect.get()}) {
        const Transform* parent = moving ? moving->transform()->parent() : nullptr;
        if (const RectTransform* area = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr) {
            track = area;
            break;
        }
    }
    if (!track) return;
    const Rect r = track->screenRect();
    SetNormalizedValue(Mathf::InverseLerp(r.min.x, r.max.x, data.position.x));
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = n;
    }
    if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = n;
}

}  // namespace engine
