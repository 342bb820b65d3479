#include "engine/math/Mathf.h"

namespace engine::Mathf {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float originalTarget = target;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (result > originalTarget)) {
        result = originalTarget;
        velocity = (result - originalTarget) / deltaTime;
    }
    return result;
}

}  // namespace engine::Mathf
