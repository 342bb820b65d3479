#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/SettingsReader.h"
#include "engine/sdk/Firebase.h"

namespace engine {
class Application;
}

namespace engine::sdk {

// The settings' "analytics" object: the event files' bounds and each back end's keys.
struct AnalyticsSettings {
    std::size_t queueCapacity = 4096;       // events waiting for the writer thread
    std::uintmax_t maxFileBytes = 1 << 20;  // a file is rotated past this size; 0: never
    struct {
        DependencyStatus dependencyStatus = DependencyStatus::Available;  // what the check answers
        double checkSeconds = 0.1;
    } firebase;
    struct {
        std::string gameKey, secretKey;
    } gameAnalytics;
    struct {
        std::string apiKey, testEvent, timedTestEvent;
    } flurry;

    static AnalyticsSettings From(const SettingsReader& analytics);
    static AnalyticsSettings Of(const Application& app);
};

}  // namespace engine::sdk
