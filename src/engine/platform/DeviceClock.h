#pragma once

#include "engine/platform/DateTime.h"

namespace engine {

// The phone's local time. With the setting device.localTime it starts there and runs on the real-time clock
// (virtual in headless runs, so date logic can be tested); otherwise it is this machine's local clock, which
// a headless run reads once and then runs on its virtual clock too.
class DeviceClock {
public:
    static DateTime Now();
};

}  // namespace engine
