/*
 * Checks what the bike does once a frame: counting flips, moving the rider's hips, reading the
 * controls, switching the exhausts and setting the engine's pitch. Each test builds a BikeRig,
 * sets pitches, flags or keys, calls Step and reads the result from the bike, the manager or the
 * scene objects. Control flags set on the manager reach the bike during a step, so they have to be
 * set before it.
 */
#include <gtest/gtest.h>

#include "BikeRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/ParticleSystem.h"
#include "riding/BodyTrigger.h"

namespace {

using riding_test::BikeRig;

// Rising pitch makes a back flip and falling pitch a front flip. All three rides use one rig, so
// each goes on from the pitch and counts the last one left. The first counts by 330, while the
// third stops at 300, stays uncounted and leaves flip set; the repeated 300 gives it one more
// frame to count wrongly.
TEST(BikeFlips, ABackFlipThenAFrontFlipCountAndSwapThePopups) {
    BikeRig rig;
    rig.body->isKinematic = true;  // the pitch follows the script alone
    auto ride = [&](std::initializer_list<float> pitches) {
        for (float theta : pitches) {
            rig.SetPitch(theta);
            rig.Step();
        }
    };
    ride({0, 90, 180, 215, 270, 330});
    EXPECT_EQ(rig.manager->back_flips, 1);
    EXPECT_EQ(rig.manager->front_flips, 0);
    EXPECT_TRUE(rig.backFlip->activeSelf());
    EXPECT_FALSE(rig.frontFlip->activeSelf());
    EXPECT_TRUE(rig.backFlip->GetComponent<engine::AudioSource>()->isPlaying());

    ride({270, 215, 180, 90, 20});
    EXPECT_EQ(rig.manager->back_flips, 1);
    EXPECT_EQ(rig.manager->front_flips, 1);
    EXPECT_FALSE(rig.backFlip->activeSelf());
    EXPECT_TRUE(rig.frontFlip->activeSelf());

    ride({90, 180, 215, 270, 300, 300});
    EXPECT_EQ(rig.manager->back_flips + rig.manager->front_flips, 2) << "armed and landed at 300: nothing yet";
    EXPECT_TRUE(rig.bike->flip);
}

// startX is 0 except in the upright case, where starting on the target would show no movement.
struct LeanCase {
    const char* name;
    bool left, right, throttle;
    float startX, expectedX;  // the hips target's x after one frame
};

// Each lean closes a share of the gap to its target, for example 2 * 3 * 0.02 = 0.12 for back with
// throttle, so -0.3 * 0.12 = -0.036. With both held the forward lean starts from there: -0.036 +
// 0.336 * 0.06 = -0.01584. The other order would give -0.02016.
TEST(BikeRiderLean, HipsTargetMovesByTheLeanTable) {
    // Back target x -0.3, forward +0.3, upright 0; leanSpeed 2, one 0.02 s frame.
    const LeanCase cases[] = {
        {"back with throttle", true, false, true, 0.0f, -0.036f},
        {"back", true, false, false, 0.0f, -0.012f},
        {"forward with throttle", false, true, true, 0.0f, 0.018f},
        {"forward", false, true, false, 0.0f, 0.009f},
        {"both: back, then forward", true, true, true, 0.0f, -0.01584f},
        {"neither: upright", false, false, false, 0.1f, 0.092f},
    };
    for (const LeanCase& c : cases) {
        BikeRig rig;
        rig.hips->targetPosition = {c.startX, 0.0f, 0.0f};
        rig.manager->isleftside = c.left;
        rig.manager->isRightside = c.right;
        rig.manager->isThrottleforward = c.throttle;
        rig.Step();
        EXPECT_NEAR(rig.hips->targetPosition.x, c.expectedX, 1e-5f) << c.name;
    }
}

TEST(BikeRiderLean, KeyboardDrivesTheFlagsWhenNotOnTheHud) {
    BikeRig rig;
    rig.bike->forMobile = false;
    rig.manager->isThrottleforward = rig.manager->isRightside = true;  // ignored off the HUD
    auto& input = engine::InputSystem::Of(*rig.app);
    input.Play(engine::ParseInputScript("0 key Down down\n0 key Left down"));
    rig.Step();
    EXPECT_FALSE(rig.bike->accelerate);
    EXPECT_TRUE(rig.bike->brake);
    EXPECT_TRUE(rig.bike->left);
    EXPECT_FALSE(rig.bike->right);

    // Lets go of the first two keys while pressing the others, so a flag that stayed set after its
    // key was released would show.
    input.Play(engine::ParseInputScript("0 key Down up\n0 key Left up\n0 key Up down\n0 key Right down"));
    rig.Step();
    EXPECT_TRUE(rig.bike->accelerate);
    EXPECT_FALSE(rig.bike->brake);
    EXPECT_FALSE(rig.bike->left);
    EXPECT_TRUE(rig.bike->right);
}

TEST(BikeExhaust, ThrottleShowsTheExhaustAndTheFinishShowsIdle) {
    BikeRig rig;
    engine::GameObject* exhaust = rig.bike->exhaust->gameObject();
    engine::GameObject* idle = rig.bike->exhaustIdle.front()->gameObject();
    rig.manager->isThrottleforward = true;
    rig.Step(2);
    EXPECT_TRUE(exhaust->activeSelf());
    EXPECT_FALSE(idle->activeSelf());
    // The throttle flag is still set, so the change back to idle comes from the finish alone.
    game::BodyTrigger::finish = true;
    rig.Step();
    EXPECT_FALSE(exhaust->activeSelf());
    EXPECT_TRUE(idle->activeSelf());
}

TEST(BikeEngineSound, PitchFollowsTheRearWheelAndFallsWhenIdle) {
    BikeRig rig;
    rig.manager->isThrottleforward = true;
    // Raised so that the wheel's speed cap doesn't cut the spin of 20 set below.
    rig.rearWheel->maxAngularVelocity = 1000.0f;
    rig.Step();
    rig.rearWheel->SetAngularVelocity({0.0f, 0.0f, -20.0f});
    rig.Step();
    // 1 + (spin² ÷ speed 88) · 2 · Δt, less the frame's 2 · Δt fall: about 1.14 (1.76 without the divisor).
    const float spin = rig.rearWheel->angularVelocity().sqrMagnitude();  // as the frame read it
    ASSERT_GT(spin, 300.0f);
    EXPECT_NEAR(rig.bike->audioSource->pitch, 1.0f + spin / 88.0f * 0.04f - 0.04f, 1e-4f);
    rig.manager->isThrottleforward = false;
    // At a fall of 0.04 a frame, 1.14 would reach 0.5 in 16 frames; after 60 the pitch must be
    // resting on that floor.
    rig.Step(60);
    EXPECT_EQ(rig.bike->audioSource->pitch, 0.5f);
}

}  // namespace
