#pragma once

namespace engine {

// Clock values of the running application, as game code reads them.
// Inside FixedUpdate and physics callbacks, deltaTime is the fixed step and
// time is the fixed-step clock.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float smoothDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static float timeSinceLevelLoad();
    static float realtimeSinceStartup();
    static int frameCount();
    static constexpr float maximumDeltaTime = 0.3333333f;
};

// The state behind Time, owned by the Application.
struct TimeState {
    double time = 0.0;       // scaled game clock
    double fixedTime = 0.0;  // scaled clock of the fixed steps
    double unscaledTime = 0.0;
    double realtime = 0.0;       // since start-up; virtual in headless runs
    double levelLoadTime = 0.0;  // game clock when the current scene loaded
    double accumulator = 0.0;    // scaled time not yet consumed by fixed steps
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    int frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
