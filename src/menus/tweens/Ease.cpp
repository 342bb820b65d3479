/*
 * Evaluates easing curves through a table of function pointers indexed by the Ease value. A curve
 * maps elapsed time to a value from b to b + c, where c is the change and not the end value: going
 * from 5 to 8 takes c = 3. Callers keep t between 0 and d, and d must not be zero because the
 * curves divide by it. Some curves leave the range between start and end on the way.
 */
#include "menus/tweens/Ease.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {

// Penner's equations: t time since start, b begin, c change, d duration.
using Curve = float (*)(float t, float b, float c, float d);
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

float Linear(float t, float b, float c, float d) { return c * t / d + b; }

float InQuad(float t, float b, float c, float d) {
    t /= d;
    return c * t * t + b;
}
// Here t becomes the fraction of the duration: halfway through, -0.5 * (0.5 - 2) gives 0.75 of the
// change.
float OutQuad(float t, float b, float c, float d) {
    t /= d;
    return -c * t * (t - 2) + b;
}
float InOutQuad(float t, float b, float c, float d) {
    // Dividing by half the duration makes t run from 0 to 2, with the halves meeting at 1. For b =
    // 0, c = 1, a quarter of the time gives 0.125 and three quarters give 0.875.
    t /= d / 2;
    if (t < 1) return c / 2 * t * t + b;
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + b;
}

float InCubic(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t + b;
}
float OutCubic(float t, float b, float c, float d) {
    // Shifts the fraction to run from -1 to 0, so the cubic ends flat at the target.
    t = t / d - 1;
    return c * (t * t * t + 1) + b;
}
float InOutCubic(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t + b;
    // Shifts the second half to run from -1 to 0: at three quarters of the time t is -0.5, and the
    // result is 0.9375 of the change.
    t -= 2;
    return c / 2 * (t * t * t + 2) + b;
}

float InQuart(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t * t + b;
}
float OutQuart(float t, float b, float c, float d) {
    t = t / d - 1;
    // The sign differs from the cubic and quintic versions because an even power loses the sign of
    // the negative t.
    return -c * (t * t * t * t - 1) + b;
}
float InOutQuart(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t + b;
    t -= 2;
    return -c / 2 * (t * t * t * t - 2) + b;
}

float InQuint(float t, float b, float c, float d) {
    t /= d;
    return c * t * t * t * t * t + b;
}
float OutQuint(float t, float b, float c, float d) {
    t = t / d - 1;
    return c * (t * t * t * t * t + 1) + b;
}
float InOutQuint(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + b;
}

float InSine(float t, float b, float c, float d) { return -c * std::cos(t / d * (kPi / 2)) + c + b; }
float OutSine(float t, float b, float c, float d) { return c * std::sin(t / d * (kPi / 2)) + b; }
float InOutSine(float t, float b, float c, float d) { return -c / 2 * (std::cos(kPi * t / d) - 1) + b; }

// The power is still 2^-10, about 0.001, at t = 0, so the start is returned exactly to avoid a
// small jump. OutExpo does the same at the end.
float InExpo(float t, float b, float c, float d) { return t == 0 ? b : c * std::pow(2.0f, 10 * (t / d - 1)) + b; }
float OutExpo(float t, float b, float c, float d) {
    return t == d ? b + c : c * (-std::pow(2.0f, -10 * t / d) + 1) + b;
}
float InOutExpo(float t, float b, float c, float d) {
    if (t == 0) return b;
    if (t == d) return b + c;
    t /= d / 2;
    if (t < 1) return c / 2 * std::pow(2.0f, 10 * (t - 1)) + b;
    t -= 1;
    return c / 2 * (-std::pow(2.0f, -10 * t) + 2) + b;
}

// The root needs t within the duration: past d its argument turns negative and the result is NaN.
float InCirc(float t, float b, float c, float d) {
    t /= d;
    return -c * (std::sqrt(1 - t * t) - 1) + b;
}
float OutCirc(float t, float b, float c, float d) {
    t = t / d - 1;
    return c * std::sqrt(1 - t * t) + b;
}
float InOutCirc(float t, float b, float c, float d) {
    t /= d / 2;
    if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
    t -= 2;
    return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
}

// The elastic curves with the amplitude equal to the change, so the quarter period leads the phase.
float InElastic(float t, float b, float c, float d) {
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    const float p = d * 0.3f;
    // A quarter period puts the sine at -1 or 1 at the ends of the swing, which makes the curve
    // meet its target without a separate amplitude term.
    const float s = p / 4;
    t -= 1;
    return -(c * std::pow(2.0f, 10 * t) * std::sin((t * d - s) * (2 * kPi) / p)) + b;
}
float OutElastic(float t, float b, float c, float d) {
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    const float p = d * 0.3f;
    const float s = p / 4;
    // Halfway through, the power is 1/32 and the sine 0.5, so the value is about 1.016 of the
    // change, slightly past the target.
    return c * std::pow(2.0f, -10 * t) * std::sin((t * d - s) * (2 * kPi) / p) + c + b;
}
float InOutElastic(float t, float b, float c, float d) {
    if (t == 0) return b;
    t /= d / 2;
    // t runs from 0 to 2 here, so the end is at 2, not 1.
    if (t == 2) return b + c;
    const float p = d * (0.3f * 1.5f);
    const float s = p / 4;
    // Zero is now the midpoint, where the second branch gives -0.5c + c, half of the change.
    t -= 1;
    if (t < 0) return -0.5f * (c * std::pow(2.0f, 10 * t) * std::sin((t * d - s) * (2 * kPi) / p)) + b;
    return c * std::pow(2.0f, -10 * t) * std::sin((t * d - s) * (2 * kPi) / p) * 0.5f + c + b;
}

float InBack(float t, float b, float c, float d) {
    const float s = kBackOvershoot;
    t /= d;
    // Negative while (s + 1) * t is below s, which is the pull back before the start: halfway
    // through, the value is about -0.088 of the change.
    return c * t * t * ((s + 1) * t - s) + b;
}
float OutBack(float t, float b, float c, float d) {
    const float s = kBackOvershoot;
    t = t / d - 1;
    return c * (t * t * ((s + 1) * t + s) + 1) + b;
}
float InOutBack(float t, float b, float c, float d) {
    // Each half covers only half of the change, so a larger s is needed for a dip of similar
    // depth: about -0.1 of the change at a quarter of the time.
    const float s = kBackOvershoot * 1.525f;
    t /= d / 2;
    if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}

float OutBounce(float t, float b, float c, float d) {
    t /= d;
    if (t < 1 / 2.75f) return c * (7.5625f * t * t) + b;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return c * (7.5625f * t * t + 0.75f) + b;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return c * (7.5625f * t * t + 0.9375f) + b;
    }
    t -= 2.625f / 2.75f;
    return c * (7.5625f * t * t + 0.984375f) + b;
}
// OutBounce run backwards and upside down. It is called with a start of 0 so that b is added only
// once.
float InBounce(float t, float b, float c, float d) { return c - OutBounce(d - t, 0, c, d) + b; }
float InOutBounce(float t, float b, float c, float d) {
    if (t < d / 2) return InBounce(t * 2, 0, c, d) * 0.5f + b;
    return OutBounce(t * 2 - d, 0, c, d) * 0.5f + c * 0.5f + b;
}

// Out over the first half, in over the second.
template <Curve Out, Curve In>
float OutIn(float t, float b, float c, float d) {
    // Each half runs a full curve at double speed over half the change. With OutQuad, b = 10, c =
    // 20, d = 2 and t = 0.5, the call is Out(1, 10, 10, 2), which gives 17.5.
    if (t < d / 2) return Out(t * 2, b, c / 2, d);
    return In(t * 2 - d, b + c / 2, c / 2, d);
}

template <Curve In, Curve Out, Curve InOut>
constexpr std::array<Curve, 4> Family() {
    return {In, Out, InOut, OutIn<Out, In>};
}

constexpr auto kCurves = [] {
    // The order of families, and of the four variants in each, fixes the numbering that Ease must
    // follow; reordering a row silently changes which curve a value selects.
    const std::array<std::array<Curve, 4>, 10> families{
        Family<InQuad, OutQuad, InOutQuad>(),    Family<InCubic, OutCubic, InOutCubic>(),
        Family<InQuart, OutQuart, InOutQuart>(), Family<InQuint, OutQuint, InOutQuint>(),
        Family<InSine, OutSine, InOutSine>(),    Family<InExpo, OutExpo, InOutExpo>(),
        Family<InCirc, OutCirc, InOutCirc>(),    Family<InElastic, OutElastic, InOutElastic>(),
        Family<InBack, OutBack, InOutBack>(),    Family<InBounce, OutBounce, InOutBounce>()};
    std::array<Curve, kEaseCount> all{Linear};
    // Linear takes slot 0, then four slots per family: InSine is 1 + 4 * 4 + 0 = 17 and the last
    // entry is 40. kEaseCount must therefore be 41; a smaller count would not compile and a larger
    // one would leave null entries.
    for (size_t f = 0; f < families.size(); ++f)
        for (size_t v = 0; v < 4; ++v) all[1 + f * 4 + v] = families[f][v];
    return all;
}();

}  // namespace

float Evaluate(Ease ease, float t, float b, float c, float d) {
    const auto index = static_cast<size_t>(ease);
    // A value outside the table, including a negative one that the cast makes huge, falls back to
    // Linear.
    return index < kCurves.size() ? kCurves[index](t, b, c, d) : Linear(t, b, c, d);
}

// Eases the components separately with the same curve and time; c is again the change per axis.
engine::Vector3 Evaluate(Ease ease, float t, const engine::Vector3& b, const engine::Vector3& c, float d) {
    return {Evaluate(ease, t, b.x, c.x, d), Evaluate(ease, t, b.y, c.y, d), Evaluate(ease, t, b.z, c.z, d)};
}

}  // namespace game
