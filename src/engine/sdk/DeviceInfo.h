#pragma once

#include "engine/platform/Reachability.h"

namespace engine::sdk {

using engine::NetworkReachability;

// Screen sleep time-outs: seconds, or one of these.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// Facts about the machine as a phone game asks for them. The settings
// "device.memoryMB" and "device.offline" stand in for other devices.
class DeviceInfo {
public:
    // Installed memory in MB.
    static int systemMemorySize();
    static NetworkReachability internetReachability();
    static int sleepTimeout();
    // The window system keeps the screen awake while this is NeverSleep.
    static void SetSleepTimeout(int timeout);
};

}  // namespace engine::sdk
