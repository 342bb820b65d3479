#pragma once

#include <memory>

#include "engine/core/ComponentMacros.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine::sdk {

class AdNetwork;

// An invisible rectangle over an ad the network draws: the UI's event system
// finds it on top of every canvas, so a press on the ad goes to the network and
// never to the game's buttons beneath.
class AdTouchArea final : public Graphic, public IPointerDownHandler {
    ENGINE_COMPONENT(AdTouchArea)
public:
    std::weak_ptr<AdNetwork> network;

    void Populate(OverlayDrawList&, const Rect&, float) const override {}
    void OnPointerDown(const PointerEventData& data) override;
};

}  // namespace engine::sdk
