#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/ui/PointerEvents.h"

namespace game {

// Dragging across it sideways turns the main camera's rig about the world's up axis.
class RotateMu final : public engine::Behaviour, public engine::IDragHandler {
    ENGINE_COMPONENT(RotateMu)
public:
    engine::Ref<engine::GameObject> mainCam;  // the main camera's parent, found at start

    void OnDrag(const engine::PointerEventData& data) override;

protected:
    void Start() override;
};

}  // namespace game
