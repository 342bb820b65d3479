#include <gtest/gtest.h>

#include "engine/sdk/DeviceInfo.h"
#include "support/SdkTestApp.h"

using namespace engine::sdk;
using testing_support::SdkTestApp;

TEST(DeviceInfo, ReportsThisMachineUnlessTheSettingsStandForAnotherDevice) {
    {
        SdkTestApp app(nlohmann::json::object());
        EXPECT_GT(DeviceInfo::systemMemorySize(), 0);
        EXPECT_EQ(DeviceInfo::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    SdkTestApp app(nlohmann::json{{"device", {{"memoryMB", 1024}, {"offline", true}}}});
    EXPECT_EQ(DeviceInfo::systemMemorySize(), 1024);
    EXPECT_EQ(DeviceInfo::internetReachability(), NetworkReachability::NotReachable);
}

TEST(DeviceInfo, TheSleepTimeOutStartsAtTheSystemSettingForEachApplication) {
    {
        SdkTestApp app(nlohmann::json::object());
        DeviceInfo::SetSleepTimeout(SleepTimeout::NeverSleep);
        EXPECT_EQ(DeviceInfo::sleepTimeout(), SleepTimeout::NeverSleep);
    }
    SdkTestApp app(nlohmann::json::object());
    EXPECT_EQ(DeviceInfo::sleepTimeout(), SleepTimeout::SystemSetting);
}
