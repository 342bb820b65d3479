#include "ads/GM_FPS_Decider.h"

#include <algorithm>
#include <cmath>

#include "ads/HQX_AdIDs.h"
#include "ads/MainAdsManagerController.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"
#include "engine/sdk/Firebase.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GM_FPS_Decider, engine::Behaviour) {
    t.field("frequency", &GM_FPS_Decider::frequency);
    t.field("count_wait", &GM_FPS_Decider::count_wait);
    t.method("FPS_checking", &GM_FPS_Decider::FPS_checking);
}

namespace {
constexpr const char* kStoredKey = "GM_FPS_D";
}

void GM_FPS_Decider::Start() { StartCoroutine(Measure()); }

engine::Routine GM_FPS_Decider::Measure() {
    const int samples = std::max(1, count_wait);
    average_val = 0;
    for (int i = 0; i < samples; ++i) {
        const int frames = engine::Time::frameCount();
        const float since = engine::Time::realtimeSinceStartup();
        co_await engine::WaitForSeconds{frequency};
        const float seconds = engine::Time::realtimeSinceStartup() - since;
        // Halves round to even, as the rounding of the platform this probe comes from.
        if (seconds > 0.0f)
            average_val += static_cast<int>(std::nearbyint((engine::Time::frameCount() - frames) / seconds));
    }
    average_val /= samples;
    engine::Debug::Logf("QZ >> Average FPS_val :{}", average_val);

    const int stored = engine::PlayerPrefs::GetInt(kStoredKey, 0);
    if (stored != 0) {
        // A slow start now (the device busy) does not undo the first run's verdict.
        if (average_val < MainAdsManagerController::get_FPSValue(0)) co_return;
        Decide(stored);
        co_return;
    }
    engine::PlayerPrefs::SetInt(kStoredKey, average_val);
    if (HQX_AdIDs::Check_Firebase) {
        const std::string event = BucketOf(average_val).event;
        engine::Debug::Log("QZ >> " + event);
        engine::sdk::FirebaseAnalytics::LogEvent(event);
    }
    Decide(average_val);
}

GM_FPS_Decider::Bucket GM_FPS_Decider::BucketOf(int v) {
    using M = MainAdsManagerController;
    if (v < M::get_FPSValue(0)) return {"APPQUIT_Quit", -1};
    if (v < M::get_FPSValue(1)) return {"APPQUIT_VSM", 0};
    if (v <= M::get_FPSValue(2)) return {"APPQUIT_SM", 1};
    if (v <= M::get_FPSValue(3)) return {"APPQUIT_MM", 2};
    if (v <= M::get_FPSValue(4)) return {"APPQUIT_HH", 3};
    return {"APPQUIT_VHH", 4};
}

void GM_FPS_Decider::Decide(int framesPerSecond) {
    MainAdsManagerController* controller = MainAdsManagerController::instance->get();
    if (!controller) return;
    const Bucket bucket = BucketOf(framesPerSecond);
    if (bucket.number >= 0) controller->Check_AD_performance(bucket.number);
}

void GM_FPS_Decider::FPS_checking() { Decide(engine::PlayerPrefs::GetInt(kStoredKey, 0)); }

}  // namespace game
