/*
 * Checks the easing curves through game::Evaluate(ease, t, b, c, d), where t runs from 0 to d and
 * the value from b to b + c. A table of expected values pins down the shape of each curve at five
 * times. A second test holds the two ends exact for other beginnings, changes and durations, and a
 * third compares the vector overload with the scalar one. The table is read by position, so its
 * rows have to stand in the order of the Ease values.
 */
#include <gtest/gtest.h>

#include <array>

#include "menus/tweens/Ease.h"

namespace {

using game::Ease;

// values[k] is the expected result at kTimes[k], so the two arrays have to change together.
struct Reference {
    Ease ease;
    std::array<float, 5> values;
};

constexpr std::array<float, 5> kTimes{0.0f, 0.3f, 0.75f, 1.05f, 1.5f};

// Computed independently from the curves' normalised closed forms (x = t / d in [0, 1]) by a small
// Python script, the out-in variants as the out curve over the first half and the in curve over the second.
const Reference kReferences[] = {
    // b = 2, c = 5, d = 1.5; t = 0, 0.3, 0.75, 1.05, 1.5
    {Ease::Linear, {2.000000, 3.000000, 4.500000, 5.500000, 7.000000}},
    {Ease::EaseInQuad, {2.000000, 2.200000, 3.250000, 4.450000, 7.000000}},
    {Ease::EaseOutQuad, {2.000000, 3.800000, 5.750000, 6.550000, 7.000000}},
    {Ease::EaseInOutQuad, {2.000000, 2.400000, 4.500000, 6.100000, 7.000000}},
    {Ease::EaseOutInQuad, {2.000000, 3.600000, 4.500000, 4.900000, 7.000000}},
    {Ease::EaseInCubic, {2.000000, 2.040000, 2.625000, 3.715000, 7.000000}},
    {Ease::EaseOutCubic, {2.000000, 4.440000, 6.375000, 6.865000, 7.000000}},
    {Ease::EaseInOutCubic, {2.000000, 2.160000, 4.500000, 6.460000, 7.000000}},
    {Ease::EaseOutInCubic, {2.000000, 3.960000, 4.500000, 4.660000, 7.000000}},
    {Ease::EaseInQuart, {2.000000, 2.008000, 2.312500, 3.200500, 7.000000}},
    {Ease::EaseOutQuart, {2.000000, 4.952000, 6.687500, 6.959500, 7.000000}},
    {Ease::EaseInOutQuart, {2.000000, 2.064000, 4.500000, 6.676000, 7.000000}},
    {Ease::EaseOutInQuart, {2.000000, 4.176000, 4.500000, 4.564000, 7.000000}},
    {Ease::EaseInQuint, {2.000000, 2.001600, 2.156250, 2.840350, 7.000000}},
    {Ease::EaseOutQuint, {2.000000, 5.361600, 6.843750, 6.987850, 7.000000}},
    {Ease::EaseInOutQuint, {2.000000, 2.025600, 4.500000, 6.805600, 7.000000}},
    {Ease::EaseOutInQuint, {2.000000, 4.305600, 4.500000, 4.525600, 7.000000}},
    {Ease::EaseInSine, {2.000000, 2.244717, 3.464466, 4.730048, 7.000000}},
    {Ease::EaseOutSine, {2.000000, 3.545085, 5.535534, 6.455033, 7.000000}},
    {Ease::EaseInOutSine, {2.000000, 2.477458, 4.500000, 5.969463, 7.000000}},
    {Ease::EaseOutInSine, {2.000000, 3.469463, 4.500000, 4.977458, 7.000000}},
    {Ease::EaseInExpo, {2.000000, 2.019531, 2.156250, 2.625000, 7.000000}},
    {Ease::EaseOutExpo, {2.000000, 5.750000, 6.843750, 6.960938, 7.000000}},
    {Ease::EaseInOutExpo, {2.000000, 2.039062, 4.500000, 6.843750, 7.000000}},
    {Ease::EaseOutInExpo, {2.000000, 4.343750, 4.500000, 4.539062, 7.000000}},
    {Ease::EaseInCirc, {2.000000, 2.101021, 2.669873, 3.429286, 7.000000}},
    {Ease::EaseOutCirc, {2.000000, 5.000000, 6.330127, 6.769696, 7.000000}},
    {Ease::EaseInOutCirc, {2.000000, 2.208712, 4.500000, 6.500000, 7.000000}},
    {Ease::EaseOutInCirc, {2.000000, 4.000000, 4.500000, 4.708712, 7.000000}},
    {Ease::EaseInElastic, {2.000000, 1.990234, 1.921875, 2.625000, 7.000000}},
    {Ease::EaseOutElastic, {2.000000, 7.625000, 7.078125, 7.019531, 7.000000}},
    {Ease::EaseInOutElastic, {2.000000, 1.980469, 4.500000, 6.880306, 7.000000}},
    {Ease::EaseOutInElastic, {2.000000, 4.578125, 4.500000, 4.539062, 7.000000}},
    {Ease::EaseInBack, {2.000000, 1.767747, 1.561512, 2.464339, 7.000000}},
    {Ease::EaseOutBack, {2.000000, 5.529011, 7.438487, 7.400998, 7.000000}},
    {Ease::EaseInOutBack, {2.000000, 1.537222, 4.500000, 7.394167, 7.000000}},
    {Ease::EaseOutInBack, {2.000000, 4.572569, 4.500000, 4.251621, 7.000000}},
    {Ease::EaseInBounce, {2.000000, 2.300000, 3.171875, 3.596875, 7.000000}},
    {Ease::EaseOutBounce, {2.000000, 3.512500, 5.828125, 6.653125, 7.000000}},
    {Ease::EaseInOutBounce, {2.000000, 2.568750, 4.500000, 6.775000, 7.000000}},
    {Ease::EaseOutInBounce, {2.000000, 4.275000, 4.500000, 5.068750, 7.000000}},
};

TEST(Ease, EveryCurveMatchesItsReferenceValues) {
    // A curve counted in kEaseCount but given no row stops the build here.
    static_assert(std::size(kReferences) == game::kEaseCount);
    for (size_t i = 0; i < std::size(kReferences); ++i) {
        const Reference& r = kReferences[i];
        // Stops at the first row out of place, because the failure message below takes the curve's
        // name by index and would name the wrong one.
        ASSERT_EQ(static_cast<size_t>(r.ease), i) << "the table follows the curves' order";
        for (size_t k = 0; k < kTimes.size(); ++k)
            EXPECT_NEAR(game::Evaluate(r.ease, kTimes[k], 2.0f, 5.0f, 1.5f), r.values[k], 1e-4f)
                << engine::EnumNames<Ease>::values[i].first << " at t = " << kTimes[k];
    }
}

// The change of 140 differs from the end value of 100, so a curve that took one for the other
// would miss. Durations other than 1 reveal a missing division by d. The exponential curves need
// their ends handled apart: 2^(10(x - 1)) at x = 0 is still 1/1024, which would start them about
// 0.14 off.
TEST(Ease, EveryCurveStartsAtTheBeginAndEndsAtBeginPlusChange) {
    for (const auto& [name, ease] : engine::EnumNames<Ease>::values) {
        for (const float d : {0.2f, 1.0f, 3.0f}) {
            EXPECT_FLOAT_EQ(game::Evaluate(ease, 0.0f, -40.0f, 140.0f, d), -40.0f) << name << " d = " << d;
            EXPECT_NEAR(game::Evaluate(ease, d, -40.0f, 140.0f, d), 100.0f, 1e-3f) << name << " d = " << d;
        }
    }
}

// Each axis has its own begin and change: x goes 2 to 7, y goes 0 to 10, and z has no change and
// must stay at -1. Halfway, EaseOutBounce is at 0.765625, so x is about 5.828 and y about 7.656.
TEST(Ease, VectorsEaseComponentByComponent) {
    const engine::Vector3 v = game::Evaluate(Ease::EaseOutBounce, 0.75f, {2, 0, -1}, {5, 10, 0}, 1.5f);
    EXPECT_NEAR(v.x, game::Evaluate(Ease::EaseOutBounce, 0.75f, 2, 5, 1.5f), 1e-6f);
    EXPECT_NEAR(v.y, game::Evaluate(Ease::EaseOutBounce, 0.75f, 0, 10, 1.5f), 1e-6f);
    EXPECT_FLOAT_EQ(v.z, -1.0f);
}

}  // namespace
