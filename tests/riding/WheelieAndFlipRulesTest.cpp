/*
 * Checks two rules about the bike's pitch without building a scene. One looks up a wheelie band
 * for a single angle; the other is fed one angle per frame and reports flips, remembering nothing
 * between calls that the test can see except a flag the caller keeps.
 */
#include <gtest/gtest.h>

#include <optional>

#include "riding/FlipDetection.h"
#include "riding/WheelieBands.h"

namespace {

using game::DetectFlip;
using game::FlipEvent;
using game::WheelieBandFor;

struct BandCase {
    float theta;
    float target, rate, throttleFactor;
};

TEST(WheelieBands, EdgesFallIntoTheirBands) {
    // The edges are not alike: 15 still belongs to the band below it, whereas 30, 55 and 85 open
    // the band above. The last band includes 117.
    const BandCase cases[] = {
        {0.0f, 80, 2, 1.1f},      {15.0f, 80, 2, 1.1f},      {15.01f, 80, 3, 1.2f},   {29.99f, 80, 3, 1.2f},
        {30.0f, 10, 4, 1.35f},    {54.99f, 10, 4, 1.35f},    {55.0f, 90, 5.1f, 1.5f}, {84.99f, 90, 5.1f, 1.5f},
        {85.0f, 100, 4.9f, 2.0f}, {117.0f, 100, 4.9f, 2.0f},
    };
    for (const BandCase& c : cases) {
        const auto band = WheelieBandFor(c.theta);
        ASSERT_TRUE(band) << "theta " << c.theta;
        EXPECT_EQ(band->target, c.target) << "theta " << c.theta;
        EXPECT_EQ(band->rate, c.rate) << "theta " << c.theta;
        EXPECT_EQ(band->throttleFactor, c.throttleFactor) << "theta " << c.theta;
    }
}

TEST(WheelieBands, AboveTheLastBandThereIsNone) {
    for (float theta : {117.01f, 180.0f, 300.0f, 359.9f}) EXPECT_FALSE(WheelieBandFor(theta)) << "theta " << theta;
}

struct FlipCase {
    const char* name;
    std::vector<float> pitches;  // one per frame
    int backFlips, frontFlips;
};

TEST(FlipDetection, CountsFromThePitchSequence) {
    // Passing 215 arms the detector, while 210 and 220 do not. Once armed, 321 counts as a back
    // flip but 300 does not yet, and coming down to 20 counts as a front flip. In the first row
    // 330 uses up the arming, so the 10 after it adds nothing.
    const FlipCase cases[] = {
        {"back flip", {0, 90, 180, 215, 270, 330, 10}, 1, 0},
        {"front flip", {0, 330, 270, 215, 180, 90, 20, 0}, 0, 1},
        {"falls back the way it came", {0, 90, 180, 215, 180, 90, 20}, 0, 1},
        {"armed, landed 60 degrees nose down", {0, 90, 180, 215, 270, 300, 300}, 0, 0},
        {"armed, then level later counts", {0, 90, 215, 300, 321}, 1, 0},
        {"never upside down", {0, 90, 200, 90, 0, 330}, 0, 0},
        {"two back flips", {0, 215, 330, 90, 215, 340}, 2, 0},
        {"edges of the arming band do not arm", {0, 210, 220, 330, 10}, 0, 0},
    };
    for (const FlipCase& c : cases) {
        // The flag must outlive the frames of one sequence but start cleared for the next, or a
        // case left armed would spill over.
        bool armed = false;
        int back = 0, front = 0;
        for (float theta : c.pitches) {
            const FlipEvent e = DetectFlip(theta, armed);
            back += e == FlipEvent::Back;
            front += e == FlipEvent::Front;
        }
        EXPECT_EQ(back, c.backFlips) << c.name;
        EXPECT_EQ(front, c.frontFlips) << c.name;
    }
}

}  // namespace
