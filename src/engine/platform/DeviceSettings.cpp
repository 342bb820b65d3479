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
    if (device.Find("localTime")) {
        out.localTime = DateTime::Parse(device.Text("localTime", {}));
        if (!out.localTime || out.localTime->kind == DateTime::Kind::Unspecified)
            device.Fail("localTime", "expected an ISO 8601 date-time with its offset, like 2024-03-10T10:00:00+01:00");
        out.localTime->kind = DateTime::Kind::Local;  // "Z" is a zone of offset 0
    }
    device.RejectUnknownKeys();
    return out;
}

DeviceSettings DeviceSettings::Current() {
    if (!Application::exists()) return {};
    return From(SettingsOf(Application::current().options().settings).Object("device"));
}

}  // namespace engine
