#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// The device performance probe: measures the frame rate once at start, keeps the first measurement
// ever taken on the device ("GM_FPS_D"), sorts the device into a performance bucket with the
// thresholds of the ad-order table, reports the bucket once and applies the bucket's house-ad code.
class GM_FPS_Decider : public engine::Behaviour {
    ENGINE_COMPONENT(GM_FPS_Decider)
public:
    float frequency = 1.0f;  // seconds of game time per sample
    int count_wait = 10;     // samples, at least 1
    int average_val = 0;     // running sum of the samples, then their average

    // Decides again with the stored measurement.
    void FPS_checking();

    // Where a frame rate falls: the event that reports it and its bucket (-1: too slow for any).
    struct Bucket {
        std::string event;
        int number;
    };
    static Bucket BucketOf(int framesPerSecond);

protected:
    void Start() override;

private:
    engine::Routine Measure();
    void Decide(int framesPerSecond);
};

}  // namespace game
