#include "engine/platform/DeviceSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Settings.h"

namespace engine {

namespace {
constexpr int kMostMegabytes = 1 << 24;  // 16 TiB
}

DeviceSettings DeviceSettings::From(const SettingsReader& device) {
    DeviceSettings out;
    if (device.Find("memoryMB")) out.memoryMB = static_cast<int>(device.Int("memoryMB", 0, 0, kMostMegabytes));
    out.offline = device.Bool("offline", out.offline);
    device.RejectUnknownKeys();
    return out;
}

DeviceSettings DeviceSettings::Current() {
    if (!Application::exists()) return {};
    return From(SettingsOf(Application::current().options().settings).Object("device"));
}

}  // namespace engine
