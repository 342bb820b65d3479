#include "analytics/FlurryStart.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/sdk/AnalyticsSettings.h"
#include "engine/sdk/Flurry.h"

namespace game {

using namespace engine::sdk;

ENGINE_REGISTER_COMPONENT(FlurryStart, engine::Behaviour) {}

void FlurryStart::Awake() {
    const auto settings = AnalyticsSettings::Of(engine::Application::current()).flurry;
    FLURRY_API_KEY = settings.apiKey;
    testEvent_ = settings.testEvent;
    timedTestEvent_ = settings.timedTestEvent;
}

void FlurryStart::Start() {
    FlurryAgentBuilder()
        .WithCrashReporting(true)
        .WithLogEnabled(true)
        .WithLogLevel(FlurryLogLevel::Verbose)
        .Build(FLURRY_API_KEY);
    engine::Debug::Logf("AgentVersion: {}", Flurry::GetAgentVersion());
    engine::Debug::Logf("ReleaseVersion: {}", Flurry::GetReleaseVersion());
    Flurry::SetAge(36);
    Flurry::SetGender(FlurryGender::Female);
    Flurry::SetReportLocation(true);

    engine::Debug::Logf("Flurry event {}: {}", testEvent_, ToString(Flurry::LogEvent(testEvent_)));
    const FlurryParameters parameters{{"Author", "Flurry"}, {"Status", "Registered"}};
    engine::Debug::Logf("Flurry timed event {}: {}", timedTestEvent_,
                        ToString(Flurry::LogEvent(timedTestEvent_, parameters, /*timed=*/true)));
    Flurry::EndTimedEvent(timedTestEvent_);
}

}  // namespace game
