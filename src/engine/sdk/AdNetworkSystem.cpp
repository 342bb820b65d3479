#include "engine/sdk/AdNetworkSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/platform/Screen.h"
#include "engine/sdk/AdDrawing.h"

namespace engine::sdk {

AdNetworkSystem::AdNetworkSystem(Application& app, AdNetworkSettings settings)
    : app_(app), network_(std::make_shared<AdNetwork>(std::move(settings))) {}

AdNetworkSystem& AdNetworkSystem::Of(Application& app) {
    if (auto* system = app.GetSystem<AdNetworkSystem>()) return *system;
    const SettingsReader settings = SettingsOf(app.options().settings).Object("adNetwork");
    return app.AddSystem(std::make_unique<AdNetworkSystem>(app, AdNetworkSettings::From(settings)));
}

void AdNetworkSystem::BeginFrame() {
    network_->AdvanceTo(app_.time().realtime);
    // A full-screen ad covers the game as another app's screen would: the game loses its focus
    // under it and gets it back when the ad goes, told as the window tells it.
    for (const bool covered : network_->TakeCoverChanges()) app_.SetFocus(!covered);
}

void AdNetworkSystem::EndFrame() {
    shield_.Follow(network_, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

void AdNetworkSystem::BuildOverlay(OverlayDrawList& out, Vector2 screenSize) { DrawAds(*network_, out, screenSize); }

}  // namespace engine::sdk
