#include "StartupSettings.h"

#include "ads/AdmobId.h"
#include "ads/HQX_Settings.h"
#include "engine/input/InputBindings.h"
#include "engine/input/InputSystem.h"
#include "engine/net/Download.h"
#include "engine/platform/DeviceSettings.h"
#include "engine/sdk/AdNetworkSettings.h"
#include "engine/sdk/AnalyticsSettings.h"
#include "level/LinkSettings.h"

namespace app {

namespace {
constexpr int kLargestWindowSide = 16384;
}

void CheckSettingsFile(const engine::SettingsFile& file) {
    const engine::SettingsReader settings(file.values, file.name);
    DebugLogFrom(settings);
    WindowOptionsFrom(settings, false);
    engine::TiltSourceFrom(settings);
    engine::BindingsFrom(settings.Object("controls"));
    engine::DeviceSettings::From(settings.Object("device"));
    engine::net::DownloadSettings::From(settings.Object("downloads"));
    engine::sdk::AnalyticsSettings::From(settings.Object("analytics"));
    engine::sdk::AdNetworkSettings::From(settings.Object("adNetwork"));
    game::AdmobSettings::From(settings.Object("ads"));
    game::HouseAdSettings::From(settings.Object("houseAds"));
    game::LinkSettings::From(settings.Object("links"));
    settings.RejectUnknownKeys();
}

bool DebugLogFrom(const engine::SettingsReader& settings) { return settings.Bool("debugLog", true); }

engine::WindowOptions WindowOptionsFrom(const engine::SettingsReader& settings, bool headless) {
    const engine::SettingsReader window = settings.Object("window");
    engine::WindowOptions w;
    w.title = "Stunt Bike";
    w.width = static_cast<int>(window.Int("width", w.width, 1, kLargestWindowSide));
    w.height = static_cast<int>(window.Int("height", w.height, 1, kLargestWindowSide));
    w.fullscreen = window.Bool("fullscreen", w.fullscreen);
    window.RejectUnknownKeys();
    w.headless = headless;
    return w;
}

}  // namespace app
