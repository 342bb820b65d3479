#include "engine/sdk/AdTouchArea.h"

#include "engine/core/ReflectionBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/sdk/AdNetwork.h"

namespace engine::sdk {

ENGINE_REGISTER_COMPONENT(AdTouchArea, Graphic) {}

void AdTouchArea::OnPointerDown(const PointerEventData& data) {
    auto shared = network.lock();
    if (!shared) return;
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // Pointer events count from the bottom left, the network's layout from the top left.
    shared->Tap({data.position.x, screen.y - data.position.y}, screen);
}

}  // namespace engine::sdk
