#pragma once

#include <optional>

#include "engine/core/SettingsReader.h"

namespace engine {

// The settings' "device" object, which stands in for other devices than this machine.
struct DeviceSettings {
    std::optional<int> memoryMB;  // installed memory; absent: this machine's
    bool offline = false;         // no network

    static DeviceSettings From(const SettingsReader& device);
    // Of the running application; the defaults when none runs.
    static DeviceSettings Current();
};

}  // namespace engine
