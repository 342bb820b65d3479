// The level pieces ridden in their free rides: seesaw, falling bridge, coins, fires and the spinner.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestRide.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "riding/torque.h"

namespace {

using engine::Vector3;
using objects_test::TestRide;
using testing::FloatNear;

// Looks the object up afresh on each call, which matters after a reload, when references into the
// old scene no longer hold.
engine::Animator& AnimatorAt(const std::string& path) {
    return *TestRide::Object(path).GetComponent<engine::Animator>();
}

class Seesaw : public testing::TestWithParam<int> {};

TEST_P(Seesaw, StartsAfterItsZoneAndLeavesTheLevelUnderHeavierGravityUntilTheNextStart) {
    TestRide ride("test/seesaw", GetParam());
    engine::Animator& plank = AnimatorAt("Track/SeeSaw/Pivot");
    EXPECT_FALSE(plank.enabled()) << "held still until the rider's zone";
    // The crate is reached through its parent's transform, which also gives a hidden child.
    EXPECT_FALSE(TestRide::Object("Track/SeeSaw").transform()->Find("Crate0")->gameObject()->activeSelf());

    // RunUntil gives -1 when time runs out and 0 when the condition already holds, so "greater
    // than 0" demands that the zone is switched on during the ride.
    ASSERT_GT(ride.RunUntil([] { return AnimatorAt("Track/SeeSaw/Zone").enabled(); }, 6.0f), 0.0f);
    // The time is counted from the moment the zone came on, as each RunUntil starts its own clock.
    // The slack of 0.04 is a little over two frames at 60 a second.
    EXPECT_THAT(ride.RunUntil([&] { return plank.enabled(); }, 1.0f), FloatNear(0.35f, 0.04f));
    EXPECT_TRUE(TestRide::Object("Track/SeeSaw/Crate0").activeSelf());
    EXPECT_TRUE(TestRide::Object("Track/SeeSaw/FinalObstacle").activeSelf());

    // The lower bound rejects both a change that comes too early and the -1 of a timeout.
    ASSERT_GT(ride.RunUntil([] { return engine::Physics::gravity().y < -10.0f; }, 2.5f), 1.8f);
    EXPECT_EQ(engine::Physics::gravity(), Vector3(0.0f, -15.0f, 0.0f));
    EXPECT_EQ(engine::GameObject::Find("Track/SeeSaw/Pivot"), nullptr) << "the seesaw made way";

    // Gravity belongs to the physics world and not to the seesaw, so it outlasts the piece until
    // the scene starts again. From here on `plank` refers to an object that is gone, hence the new
    // lookup below.
    ride.Load();  // what a respawn does
    EXPECT_EQ(engine::Physics::gravity(), Vector3(0.0f, -10.0f, 0.0f));
    EXPECT_FALSE(AnimatorAt("Track/SeeSaw/Pivot").enabled());
}

INSTANTIATE_TEST_SUITE_P(SeesawLevels, Seesaw, testing::Values(10, 23));

TEST(Seesaw, StaysStillOnOtherLevels) {
    TestRide ride("test/seesaw", 4);
    // The rider has to reach the zone first; a plank that is still before that proves nothing.
    ASSERT_GT(ride.RunUntil([] { return AnimatorAt("Track/SeeSaw/Zone").enabled(); }, 6.0f), 0.0f);
    // A condition that never holds turns RunUntil into a plain wait, here well past the 0.35
    // seconds after which the plank starts on the seesaw levels.
    ride.RunUntil([] { return false; }, 1.0f);
    EXPECT_FALSE(AnimatorAt("Track/SeeSaw/Pivot").enabled());
}

struct BridgeCase {
    int level;
    // Solid means that the plank's collider is no trigger once the plank has begun to drop.
    bool solid;
};

class FallingBridge : public testing::TestWithParam<BridgeCase> {};

TEST_P(FallingBridge, DropsUnderTheBikeAndStaysSolidOnlyWhereTheBikeRidesItDown) {
    TestRide ride("test/bridge", GetParam().level);
    engine::GameObject& plank = TestRide::Object("Track/Bridge/Plank0");
    auto& body = *plank.GetComponent<engine::Rigidbody>();
    ASSERT_GT(ride.RunUntil([&] { return body.useGravity; }, 6.0f), 0.0f) << "the bike reached the bridge";
    EXPECT_EQ(!plank.GetComponent<engine::BoxCollider>()->isTrigger, GetParam().solid);
    const float before = plank.transform()->position().y;
    ride.RunUntil([] { return false; }, 0.5f);
    // At a gravity of 10, half a second of free fall covers 0.5 * 10 * 0.25 = 1.25 units, so 0.3
    // leaves ample room for a slower start.
    EXPECT_LT(plank.transform()->position().y, before - 0.3f) << "the part falls";
}

INSTANTIATE_TEST_SUITE_P(Levels, FallingBridge, testing::Values(BridgeCase{4, false}, BridgeCase{34, true}));

TEST(FallingBridge, TheSpanFallsAFifthOfASecondAfterTheRiderPassesItsStick) {
    TestRide ride("test/bridge", 4);
    auto& span = *TestRide::Object("Track/Bridge/Span").GetComponent<engine::Rigidbody>();
    ASSERT_TRUE(span.isKinematic);
    // The result is not needed: after a timeout the span is still kinematic and the next check
    // fails.
    ride.RunUntil([&] { return !span.isKinematic; }, 8.0f);
    EXPECT_FALSE(span.isKinematic);
    EXPECT_TRUE(span.useGravity);
}

TEST(Props, TheRiderCollectsTheCoinsAndSetsTheFiresAndTheExhaustFlamesGoing) {
    TestRide ride("test/props", 4);
    engine::GameObject& coin = TestRide::Object("Track/Coin0/default coin");
    // Flames and exhaust flames start hidden, so both are fetched through their parents.
    engine::GameObject& flame = *TestRide::Object("Track/Fire").transform()->Find("Flame0")->gameObject();
    engine::GameObject& exhaustFlames =
        *TestRide::Object("Bike0/Body").transform()->Find("ExhaustFlames")->gameObject();
    ASSERT_GT(ride.RunUntil([&] { return !coin.activeSelf(); }, 5.0f), 0.0f);
    EXPECT_TRUE(TestRide::Object("Track/Coin0/Sparkle").activeSelf());
    // The coin comes before the fire on the track, so at this moment the flames must still be out;
    // they are awaited next.
    EXPECT_FALSE(flame.activeSelf());
    EXPECT_FALSE(exhaustFlames.activeSelf());
    EXPECT_GT(ride.RunUntil([&] { return flame.activeSelf(); }, 5.0f), 0.0f);
    // Checked without a further frame: the exhaust flames must be burning by the time the fire is.
    EXPECT_TRUE(exhaustFlames.activeSelf());
}

TEST(Props, TheSpinnerStaysStillUntilTheRiderPassesItsZoneThenTurnsAtItsLimit) {
    TestRide ride("test/props", 4);
    engine::GameObject& blades = TestRide::Object("Track/Spinner/Zone/Blades");
    auto& spin = *blades.GetComponent<game::torque>();
    auto& body = *blades.GetComponent<engine::Rigidbody>();
    // The bound of 5 seconds fails a spinner that runs from the start as well as one that never
    // starts.
    ASSERT_GT(ride.RunUntil([&] { return spin.enabled(); }, 12.0f), 5.0f) << "held still on the way";
    // The blades hang at x = 120, so the bike is still at least 7 units short of them.
    EXPECT_LT(TestRide::Object("Bike0/Body").transform()->position().x, 113.0f)
        << "set going before the bike is under it";
    ride.RunUntil([] { return false; }, 0.5f);
    EXPECT_NEAR(body.angularVelocity().z, 2.5f, 0.05f);
    // Compared exactly, since the body may turn but must not drift or sag at all.
    EXPECT_EQ(blades.transform()->position(), Vector3(120.0f, 4.4f, 0.0f)) << "turning on its hinge";
}

}  // namespace
