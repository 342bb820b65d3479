#pragma once

#include <optional>

#include "engine/core/SettingsReader.h"
#include "engine/platform/DateTime.h"

namespace engine {

// The settings' "device" object, which stands in for other devices than this machine.
struct DeviceSettings {
    std::optional<int> memoryMB;        // installed memory; absent: this machine's
    bool offline = false;               // no network
    std::optional<DateTime> localTime;  // the phone's local time at start-up; absent: this machine's clock

    static DeviceSettings From(const SettingsReader& device);
    // Of the running application; the defaults when none runs.
    static DeviceSettings Current();
};

}  // namespace engine
