/*
 * Checks the bike's physics step by its results: torques on the body, rotation locks, the throttle
 * counter, the brake and the loss of control. Each case starts from a fresh BikeRig, so no spin or
 * counter carries over between cases. Flags written straight to rig.bike act in the very next
 * step. Those written to rig.manager are first copied to the bike during a frame and act one step
 * later, which is why such tests take one step more. StepTorque turns the spin gained in a step
 * back into a torque.
 */
#include <gtest/gtest.h>

#include "BikeRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::RigidbodyConstraints;
using riding_test::BikeRig;

// Torques are checked to a thousandth of their size (float spins turned back into N·m).
void ExpectTorque(float actual, float expected, const std::string& what) {
    // The tolerance is relative but never below 0.001, as an expected torque of 0 would otherwise
    // allow no rounding at all: -792 may be off by 0.792, 0 by 0.001.
    EXPECT_NEAR(actual, expected, 0.001f * std::max(1.0f, std::abs(expected))) << what;
}

struct WheelieCase {
    float theta;
    bool throttle;
    float strengthAfter;  // from 50
    float torque;
};

// The strength moves first and the torque uses the new value. At 40 degrees with throttle it goes
// from 50 to 46.8 and the factor is 1.35, so -20 * 46.8 * 1.35 * 0.02 = -25.272; the old strength
// would give -27. Without throttle the factor is 1 in the bands tried. At 130 and 200 degrees
// there is no torque, yet the strength still falls to 49.
TEST(BikePhysicsStep, WheelieCounterTorqueByBand) {
    // w <- Lerp(50, target, rate * 0.02); torque -20 * w * factor * 0.02.
    const WheelieCase cases[] = {
        {10, false, 51.2f, -20.48f}, {10, true, 51.2f, -22.528f}, {20, true, 51.8f, -24.864f},
        {40, false, 46.8f, -18.72f}, {40, true, 46.8f, -25.272f}, {70, true, 54.08f, -32.448f},
        {100, true, 54.9f, -43.92f}, {130, true, 49.0f, 0.0f},    {200, false, 49.0f, 0.0f},
    };
    for (const WheelieCase& c : cases) {
        BikeRig rig;
        rig.SetPitch(c.theta);
        rig.bike->wheeeleeee = 50.0f;
        rig.bike->accelerate = c.throttle;
        rig.Step();
        const std::string what = "theta " + std::to_string(c.theta) + (c.throttle ? " with throttle" : "");
        EXPECT_NEAR(rig.bike->wheeeleeee, c.strengthAfter, 1e-4f) << what;
        ExpectTorque(rig.StepTorque(), c.torque, what);
    }
}

// At this pitch the strength would drop to 46.8 in one step if the regulation ran, so an unchanged
// 50 shows that a held lean skips it.
TEST(BikePhysicsStep, NoWheelieRegulationWhileALeanIsHeld) {
    BikeRig rig;
    rig.SetPitch(40.0f);
    rig.bike->wheeeleeee = 50.0f;
    rig.bike->left = true;
    rig.Step();
    EXPECT_EQ(rig.bike->wheeeleeee, 50.0f);
    ExpectTorque(rig.StepTorque(), 60.0f, "only the grounded lean-back torque, 20 * 150 * 0.02");
}

struct LevellingCase {
    float theta;
    bool stability;
    float torque;
};

// Pitch runs from 0 to 360, so 359 means one degree nose down. Below 30 the torque pushes the nose
// down with 210, from 300 upwards it lifts it with 14, and between the two nothing acts. The pairs
// 29.9999 and 31, and 299 and 300, hold the edges in place.
TEST(BikePhysicsStep, InAirLevellingWithStability) {
    // A pitch set to exactly 30 reads back a few millionths above it, so the upper edge is tried just below.
    const LevellingCase cases[] = {
        {0, true, -210.0f}, {29.9999f, true, -210.0f}, {31, true, 0.0f},   {180, true, 0.0f},
        {299, true, 0.0f},  {300, true, 14.0f},        {359, true, 14.0f}, {30, false, 0.0f},
    };
    for (const LevellingCase& c : cases) {
        BikeRig rig;
        rig.bike->inAir = true;
        rig.bike->autoStable = true;  // keeps the body free to turn, so the torque shows
        rig.bike->isStability = c.stability;
        rig.SetPitch(c.theta);
        rig.Step();
        ExpectTorque(rig.StepTorque(), c.torque,
                     "theta " + std::to_string(c.theta) + (c.stability ? "" : " without stability"));
    }
}

struct LeanCase {
    const char* name;
    bool left, right, autoLeft, inAir;
    float torque;
};

// Back is tried before forward, and one match ends the choice: with both held in the air the
// torque is 435, where a sum would give 435 - 396 = 39. autoLeft acts as a held back lean without
// the player's input.
TEST(BikePhysicsStep, LeanTorquesFirstMatchOnly) {
    const LeanCase cases[] = {
        {"lean back on the ground", true, false, false, false, 60.0f},
        {"lean back in the air", true, false, false, true, 435.0f},
        {"forced lean back in the air", false, false, true, true, 435.0f},
        {"lean forward on the ground", false, true, false, false, -792.0f},
        {"lean forward in the air", false, true, false, true, -396.0f},
        {"both leans: back wins", true, true, false, true, 435.0f},
    };
    for (const LeanCase& c : cases) {
        BikeRig rig;
        rig.bike->left = c.left;
        rig.bike->right = c.right;
        rig.bike->autoLeft = c.autoLeft;
        rig.bike->inAir = c.inAir;
        rig.Step();
        ExpectTorque(rig.StepTorque(), c.torque, c.name);
    }
}

TEST(BikePhysicsStep, TiltTurnsTheBodyByTheReading) {
    for (bool inAir : {false, true}) {
        BikeRig rig;
        rig.bike->isAccelerometer = true;
        rig.bike->inAir = inAir;
        // Also outside the levelling bands, so in the air nothing but the tilt adds torque either.
        rig.SetPitch(130.0f);  // above the wheelie bands, so only the tilt turns the body on the ground
        engine::InputSystem::Of(*rig.app).Play(engine::ParseInputScript("0 key Q down"));  // tilt -1
        rig.Step();  // the key is read in this frame's input, the torque in the next step
        // Set again so that the second step begins with this case's value, whatever the first
        // frame left there.
        rig.bike->inAir = inAir;
        rig.Step();
        // -a * 20 * 15 * 100 * 0.02 on the ground, -a * 150 * 240 * 0.02 in the air.
        ExpectTorque(rig.StepTorque(), inAir ? 720.0f : 600.0f, inAir ? "in the air" : "on the ground");
        EXPECT_EQ(rig.hips->targetPosition, rig.bike->leanBackwardTargetPosition) << "a full tilt leans at once";
    }
}

// A tilt of 0 also means that the tilt scheme is off for that row, see isAccelerometer below.
struct LockCase {
    const char* name;
    bool inAir, left, right, autoLeft, autoStable;
    RigidbodyConstraints locks;
    float tilt = 0.0f;  // the tilt scheme's reading
};

// The body may turn about z on the ground, and in the air while something asks for it: a lean, an
// auto zone or a tilt beyond the dead zone. Otherwise it is frozen on all three axes. A reading of
// 0.25 still counts as no tilt, while 0.3 frees the body.
TEST(BikePhysicsStep, BodyRotationLocks) {
    const auto free = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY;
    const auto frozen = RigidbodyConstraints::FreezeRotation;
    const LockCase cases[] = {
        {"on the ground", false, false, false, false, false, free},
        {"in the air without lean", true, false, false, false, false, frozen},
        {"in the air leaning back", true, true, false, false, false, free},
        {"in the air leaning forward", true, false, true, false, false, free},
        {"in an auto-rotate zone", true, false, false, true, false, free},
        {"in an auto-stable zone", true, false, false, false, true, free},
        {"in the air tilting back", true, false, false, false, false, free, -0.5f},
        {"in the air tilting forward", true, false, false, false, false, free, 0.3f},
        {"in the air tilting inside the dead zone", true, false, false, false, false, frozen, 0.25f},
    };
    for (const LockCase& c : cases) {
        BikeRig rig;
        rig.bike->inAir = c.inAir;
        rig.bike->left = c.left;
        rig.bike->right = c.right;
        rig.bike->autoLeft = c.autoLeft;
        rig.bike->autoStable = c.autoStable;
        rig.bike->isAccelerometer = c.tilt != 0.0f;
        engine::InputEvent tilt;
        tilt.type = engine::InputEvent::Type::Tilt;
        tilt.value = c.tilt;
        engine::InputEvents::Push(tilt);
        rig.SetPitch(20.0f);
        rig.Step();
        EXPECT_EQ(rig.body->constraints, c.locks) << c.name;
        // The flags alone don't prove that the body obeys them, so the frozen rows also check that
        // no spin came out of the step.
        if (c.locks == frozen) {
            EXPECT_EQ(rig.StepSpin(), 0.0f) << c.name << ": keeps its take-off attitude";
        }
    }
}

TEST(BikeThrottle, CounterRisesToOneHundredTenAndRunsDownWhenReleased) {
    BikeRig rig;
    rig.manager->isThrottleforward = true;
    rig.Step(121);  // the flag is read in the first frame, then 120 throttle steps
    EXPECT_EQ(rig.bike->speeXS, 110.0f);
    EXPECT_GT(rig.body->velocity().x, 10.0f);
    EXPECT_NEAR(rig.bike->engineIdle->pitch, 1.75f, 0.011f);
    rig.manager->isThrottleforward = false;
    // One frame to read the release, then ten steps that each take 1 off the counter: 110 - 10 =
    // 100.
    rig.Step(11);
    EXPECT_EQ(rig.bike->speeXS, 100.0f);
    rig.manager->isBrakebackward = true;
    // The brake needs the same frame to be read, then clears the counter in a single step instead
    // of running it down.
    rig.Step(2);
    EXPECT_EQ(rig.bike->speeXS, 0.0f);
}

TEST(BikeThrottle, LaunchEffectsFireOncePerPress) {
    BikeRig rig;
    // Silenced first, so that a playing start sound further down can only come from the press.
    rig.bike->engineStart->Stop();
    auto press = [&] {  // the flag is read in the first frame, the throttle acts in the second
        rig.manager->isThrottleforward = true;
        rig.Step(2);
    };
    press();
    EXPECT_TRUE(rig.bike->accelerated);
    EXPECT_TRUE(rig.bike->engineStart->isPlaying());
    EXPECT_TRUE(rig.bike->dirt->isPlaying());
    EXPECT_LT(rig.body->velocity().x, 0.0f) << "the launch push outweighs the throttle at first";
    // 20 steps of 0.02 s are 0.4 s, enough for the 0.3 s of dirt to end.
    rig.Step(20);
    EXPECT_FALSE(rig.bike->dirt->isPlaying()) << "the dirt stops 0.3 s after the launch";
    EXPECT_GT(rig.body->velocity().x, 0.0f);
    rig.Step(60);  // the 1.2 s start sound has ended and is not replayed while held
    EXPECT_FALSE(rig.bike->engineStart->isPlaying());

    // Letting go clears accelerated, which arms the launch effects for the next press; without the
    // release the throttle counts as still held.
    rig.manager->isThrottleforward = false;
    rig.Step(2);
    EXPECT_FALSE(rig.bike->accelerated);
    const float before = rig.body->velocity().x;
    press();
    EXPECT_TRUE(rig.bike->engineStart->isPlaying());
    EXPECT_TRUE(rig.bike->dirt->isPlaying());
    EXPECT_LT(rig.body->velocity().x, before) << "a new press pushes back again";
}

TEST(BikeBrake, StopsTheCounterStiffensAndLocksTheRearWheel) {
    BikeRig rig;
    rig.manager->isThrottleforward = true;
    // Gives the counter and the idle pitch something to lose, so the brake's reset to 0 and 1 can
    // be seen.
    rig.Step(20);
    rig.manager->isThrottleforward = false;
    rig.manager->isBrakebackward = true;
    rig.Step(2);
    EXPECT_EQ(rig.bike->speeXS, 0.0f);
    EXPECT_EQ(rig.bike->engineIdle->pitch, 1.0f);
    EXPECT_EQ(rig.frontForkJoint->linearLimitSpring.spring, 500.0f);
    EXPECT_EQ(rig.rearWheel->mass, 80.0f);
    EXPECT_EQ(rig.rearWheel->constraints, RigidbodyConstraints::FreezeRotation);

    rig.manager->isBrakebackward = false;
    rig.Step(2);
    EXPECT_EQ(rig.frontForkJoint->linearLimitSpring.spring, 900.0f);
    EXPECT_EQ(rig.rearWheel->mass, 2.0f);
    EXPECT_EQ(rig.frontWheel->mass, 2.0f);
    // Tests the z bit alone, as the wheel may stay locked about its other axes.
    EXPECT_FALSE(HasAny(rig.rearWheel->constraints, RigidbodyConstraints::FreezeRotationZ)) << "spins again";

    // Braking while leaning forward leaves the fork spring where it was.
    rig.manager->isBrakebackward = true;
    // The lean forward keeps the fork from taking the brake's 500, while the rear wheel still gets
    // its braking mass of 80.
    rig.manager->isRightside = true;
    rig.Step(2);
    EXPECT_EQ(rig.frontForkJoint->linearLimitSpring.spring, 900.0f);
    EXPECT_EQ(rig.rearWheel->mass, 80.0f);
}

// Tries the two blocks one after the other, giving control back before setting crashed so that the
// second part rests on the crash alone. Both are static members, shared by all bikes rather than
// kept in the rig. With strength 50 at 40 degrees one regulated step would already show 46.8.
TEST(BikeControl, NothingButTheSpinCancelWhileCrashedOrUncontrolled) {
    BikeRig rig;
    game::Motorcycle_Controller::isControllable = false;
    rig.manager->isThrottleforward = true;
    rig.Step(5);
    EXPECT_EQ(rig.bike->speeXS, 0.0f) << "no throttle without control";
    game::Motorcycle_Controller::isControllable = true;
    game::Motorcycle_Controller::crashed = true;
    rig.bike->wheeeleeee = 50.0f;
    rig.SetPitch(40.0f);
    rig.Step(5);
    EXPECT_EQ(rig.bike->speeXS, 0.0f);
    EXPECT_EQ(rig.bike->wheeeleeee, 50.0f);
    // A crashed bike must still lose its spin: 3 rad/s is gone after one step.
    rig.body->SetAngularVelocity({0.0f, 0.0f, 3.0f});
    rig.Step();
    EXPECT_EQ(rig.body->angularVelocity().z, 0.0f);
}

}  // namespace
