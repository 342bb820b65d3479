// The bombs of the track pieces: when they blast, and that each blasts once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "PieceBench.h"
#include "engine/core/GameObject.h"

namespace {

using engine::GameObject;
using objects_test::PieceBench;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

constexpr float kFrameSlack = 0.06f;  // a fixed step to notice the wheel, a frame to see the copy

struct WheelPass {
    const char* what;
    const char* piece;
    std::optional<float> leaveAt;   // the first wheel moves off the bomb then; it stays without
    std::optional<float> secondAt;  // a second wheel arrives then, and stays
    float blastAt;                  // the one blast
};

class BombBlast : public testing::TestWithParam<WheelPass> {};

TEST_P(BombBlast, BlastsOnceOnTime) {
    const WheelPass& pass = GetParam();
    PieceBench bench(pass.piece);
    GameObject& wheel = bench.Toucher("tyre", {0.0f, 0.35f, 0.0f});
    std::vector<float> blasts;
    // The times given to CopyTimesUntil count from the bench's start, not from the previous call,
    // so these runs chain: after runTo(0.5), runTo(2.5) covers the two seconds in between. All
    // blasts of the run end up in one list.
    auto runTo = [&](float seconds) {
        for (float t : bench.CopyTimesUntil("Explosion(Clone)", seconds)) blasts.push_back(t);
    };
    if (pass.leaveAt) {
        runTo(*pass.leaveAt);
        // Six units away is clear of the bomb, so the wheel leaves by being moved and still exists
        // afterwards.
        wheel.transform()->SetPosition({6.0f, 0.35f, 0.0f});
    }
    if (pass.secondAt) {
        runTo(*pass.secondAt);
        // The second ball sits 0.2 beside the first spot, and with radii of 0.3 both lie over the
        // bomb at once.
        bench.Toucher("tyre", {0.2f, 0.35f, 0.0f});
    }
    // The latest blast expected is at 1.2, so running on to 2.5 gives a wrong second blast time to
    // enter the list and break the single-element match.
    runTo(2.5f);
    EXPECT_THAT(blasts, ElementsAre(FloatNear(pass.blastAt, kFrameSlack)));
}

// A wheel that leaves at 0.5 sets the bomb off at 0.5 + 0.2 = 0.7, before the 1.2 of a wheel that
// stays. Leaving at 1.0 gives 1.0 + 0.2 = 1.2, the same moment. A second wheel at 0.3 must neither
// delay the blast to 1.5 nor add one.
INSTANTIATE_TEST_SUITE_P(Bombs, BombBlast,
                         testing::Values(WheelPass{"WheelLeavesAfterHalfASecond", "tnt_bomb", 0.5f, {}, 0.7f},
                                         WheelPass{"WheelStays", "tnt_bomb", {}, {}, 1.2f},
                                         // Both fuses burn down in the same frame.
                                         WheelPass{"WheelLeavesAfterOneSecond", "tnt_bomb", 1.0f, {}, 1.2f},
                                         WheelPass{"BothWheelsRollOn", "tnt_bomb", {}, 0.3f, 1.2f},
                                         WheelPass{"InstantBombUnderBothWheels", "bomb", {}, 0.3f, 0.0f}),
                         [](const testing::TestParamInfo<WheelPass>& info) { return std::string(info.param.what); });

TEST(BombBlast, ShowsTheDeadlyVolumeAndTakesTheBombAway) {
    PieceBench bench("tnt_bomb");
    GameObject& deathZone = *bench.piece->transform()->Find("DeathZone")->gameObject();
    EXPECT_FALSE(deathZone.activeSelf()) << "hidden until the blast";
    bench.Toucher("tyre", {0.0f, 0.35f, 0.0f});
    // Called just to let time pass; 1.4 lies beyond the 1.2 at which a bomb with a resting wheel
    // blasts.
    bench.CopyTimesUntil("Explosion(Clone)", 1.4f);
    EXPECT_TRUE(deathZone.activeSelf());
    // The crate is gone from the piece altogether, whereas the instant bomb's body below stays as
    // an inactive child.
    EXPECT_EQ(bench.piece->transform()->Find("TNT"), nullptr);
}

TEST(BombBlast, TheInstantBombVanishesAQuarterSecondAfterItsBlast) {
    PieceBench bench("bomb");
    GameObject& body = *bench.piece->transform()->Find("Body")->gameObject();
    bench.Toucher("tyre", {0.0f, 0.35f, 0.0f});
    // The two checks at 0.2 and 0.35 bracket the quarter second. The second call runs a further
    // 0.15, as its time too counts from the start.
    bench.CopyTimesUntil("Explosion(Clone)", 0.2f);
    EXPECT_TRUE(body.activeSelf());
    bench.CopyTimesUntil("Explosion(Clone)", 0.35f);
    EXPECT_FALSE(body.activeSelf());
}

TEST(BombBlast, TheRidersCrateBlastsAndTheWallGoesAMomentLater) {
    PieceBench bench("rider_tnt");
    GameObject& wall = *bench.piece->transform()->Find("Wall")->gameObject();
    bench.Toucher("Player", {-3.0f, 1.0f, 0.0f});
    // The half second serves twice: it shows that no second blast follows, and it leaves time for
    // the wall to go.
    EXPECT_THAT(bench.CopyTimesUntil("Explosion(Clone)", 0.5f), ElementsAre(FloatNear(0.0f, kFrameSlack)));
    EXPECT_FALSE(bench.piece->transform()->Find("Crate")->gameObject()->activeSelf());
    EXPECT_FALSE(wall.activeSelf());
}

TEST(BombBlast, AWheelElsewhereSetsNothingOff) {
    PieceBench bench("tnt_bomb");
    // One ball has the right tag in the wrong place, the other the right place with the wrong tag.
    // Neither may light a fuse, and 2.0 seconds is longer than the slowest one.
    bench.Toucher("tyre", {4.0f, 0.35f, 0.0f});
    bench.Toucher("Player", {0.0f, 0.35f, 0.0f});
    EXPECT_THAT(bench.CopyTimesUntil("Explosion(Clone)", 2.0f), IsEmpty());
}

}  // namespace
