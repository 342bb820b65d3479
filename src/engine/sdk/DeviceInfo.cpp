#include "engine/sdk/DeviceInfo.h"

#include "engine/core/Statics.h"
#include "engine/platform/DeviceSettings.h"
#include "engine/platform/SystemInfo.h"

namespace engine::sdk {

namespace {

Static<int> sleepTimeoutValue{SleepTimeout::SystemSetting};

}  // namespace

int DeviceInfo::systemMemorySize() { return SystemMemoryMegabytes(); }

// The ad network it serves is a stand-in on this machine, so only the setting takes it offline.
NetworkReachability DeviceInfo::internetReachability() {
    return DeviceSettings::Current().offline ? NetworkReachability::NotReachable
                                             : NetworkReachability::ReachableViaLocalAreaNetwork;
}

int DeviceInfo::sleepTimeout() { return sleepTimeoutValue; }
void DeviceInfo::SetSleepTimeout(int timeout) { sleepTimeoutValue = timeout; }

}  // namespace engine::sdk
