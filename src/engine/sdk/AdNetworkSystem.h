#pragma once

#include <memory>

#include "engine/core/System.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AdTouchShield.h"

namespace engine {
class Application;
}

namespace engine::sdk {

// Puts the ad network into the frame: its clock and callbacks at the start of
// each frame, the game's focus while a full-screen ad covers it, its ads drawn
// over everything else, and presses on them kept from the game's UI beneath.
class AdNetworkSystem final : public System, public ScreenOverlay {
public:
    AdNetworkSystem(Application& app, AdNetworkSettings settings);

    // The application's network, added on first use from the "adNetwork" settings.
    static AdNetworkSystem& Of(Application& app);
    const std::shared_ptr<AdNetwork>& network() const { return network_; }

    void BeginFrame() override;
    void EndFrame() override;
    int overlayOrder() const override { return 1000; }
    void BuildOverlay(OverlayDrawList& out, Vector2 screenSize) override;

private:
    Application& app_;
    std::shared_ptr<AdNetwork> network_;
    AdTouchShield shield_;
};

}  // namespace engine::sdk
