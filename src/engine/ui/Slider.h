#pragma once

#include "engine/core/ComponentMacros.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A value between minValue and maxValue, set by pressing or dragging along the
// slider, left to right. The fill rectangle's right anchor and the handle's
// anchors follow the value. Code sets it through SetValue, which clamps
// (and rounds with wholeNumbers) and tells onValueChanged when it changed.
class Slider final : public Selectable, public IDragHandler {
    ENGINE_COMPONENT(Slider)
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnDrag(const PointerEventData& data) override;
    bool dragsAtOnce() const override { return true; }

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void Pressed(const PointerEventData& data) override { FollowPointer(data); }

private:
    float Clamped(float v) const;
    void FollowPointer(const PointerEventData& data);
    void UpdateVisuals();
};

}  // namespace engine
