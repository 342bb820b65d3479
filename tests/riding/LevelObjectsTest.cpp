/*
 * Checks objects a level puts around the ride: the wreck's pieces after a crash, a spinning
 * hazard, the camera shake and the simpler rider trigger BodyTrigger2. Throws, torques and shakes
 * need at least one frame before their result can be read, while trigger and collision callbacks
 * take effect inside the call. Both fixtures declare their RunScene first, so the scene exists
 * before their constructors add objects to it.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "RunScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CallbackDispatch.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sdk/CameraShake.h"
#include "riding/BodyTrigger2.h"
#include "riding/torque.h"

namespace {

using crash_test::RunScene;
using engine::GameObject;
using engine::Vector3;
using game::Motorcycle_Controller;

TEST(Debris, TheWreckFliesApartByTheSpeedOfTheCrash) {
    struct Case {
        float speeXS;
        bool sideways;  // the left and right fragments are thrown, the centre one ahead
    };
    // The sideways throw depends on the speed: at 10 and 80 the tank and plate pieces go to
    // positive x and the seat piece to negative x, while at exactly 30 all three stay within 0.5
    // of zero.
    for (const Case c : {Case{10, true}, Case{30, false}, Case{80, true}}) {
        SCOPED_TRACE(c.speeXS);
        RunScene run;
        run.bike->speeXS = c.speeXS;
        run.Enter(run.Box("Untagged", "Ground2", {500.0f, 0.0f, 0.0f}));
        run.Frames(1);
        auto velocity = [&](const char* piece) {
            return run.bikeRoot->transform()
                ->Find(std::string("Body/Wreck/") + piece)
                ->gameObject()
                ->GetComponent<engine::Rigidbody>()
                ->velocity();
        };
        EXPECT_GT(velocity("TankPiece").y, 5.0f) << "the centre always goes up";
        if (c.sideways) {
            // The pieces start among the rider's limbs, which take some of the throw.
            EXPECT_GT(velocity("TankPiece").x, 0.5f);
            EXPECT_LT(velocity("SeatPiece").x, -0.5f);
            EXPECT_GT(velocity("PlatePiece").x, 0.5f);
        } else {
            EXPECT_LT(std::abs(velocity("TankPiece").x), 0.5f);
            EXPECT_LT(std::abs(velocity("SeatPiece").x), 0.5f);
            EXPECT_LT(std::abs(velocity("PlatePiece").x), 0.5f);
        }
    }
}

TEST(Debris, FastCrashesThrowFartherThanSlowOnes) {
    float ahead[2];
    for (int fast = 0; fast < 2; ++fast) {
        RunScene run;
        // One unit on either side of 30, since 30 itself gives no sideways throw. The limit below
        // is a ratio: if the slow plate leaves at 2, the fast one has to exceed 5.
        run.bike->speeXS = fast ? 31.0f : 29.0f;
        run.Enter(run.Box("Untagged", "Ground2", {500.0f, 0.0f, 0.0f}));
        run.Frames(1);
        ahead[fast] = run.bikeRoot->transform()
                          ->Find("Body/Wreck/PlatePiece")
                          ->gameObject()
                          ->GetComponent<engine::Rigidbody>()
                          ->velocity()
                          .x;
    }
    EXPECT_GT(ahead[1], 2.5f * ahead[0]);
}

class Spinner : public testing::Test {
protected:
    Spinner() {
        GameObject* o = GameObject::Create("Blade");
        o->transform()->SetPosition({500.0f, 5.0f, 0.0f});
        body = o->AddComponent<engine::Rigidbody>();
        // Without gravity the blade hangs still, and its motion comes from the torque alone.
        body->useGravity = false;
        o->AddComponent<engine::BoxCollider>();
        spinner = o->AddComponent<game::torque>();
        spinner->speed = 5.0f;
    }
    RunScene run;
    engine::Rigidbody* body = nullptr;
    game::torque* spinner = nullptr;
};

TEST_F(Spinner, SpinsAboutMinusZAndRestsOnceTheRunEnds) {
    run.Frames(5);
    EXPECT_EQ(body->constraints, engine::RigidbodyConstraints::FreezePositionZ |
                                     engine::RigidbodyConstraints::FreezeRotationY |
                                     engine::RigidbodyConstraints::FreezeRotationZ);
    run.failPanel->SetActive(true);
    // The constraints checked above freeze rotation about z, which would hold it at zero whatever
    // the torque. Lifting them and clearing the spin makes the next two checks depend on the fail
    // panel.
    body->constraints = engine::RigidbodyConstraints::None;
    body->SetAngularVelocity(Vector3::zero());
    run.Frames(3);
    EXPECT_EQ(body->angularVelocity().z, 0.0f) << "no torque while the fail panel shows";
    run.failPanel->SetActive(false);
    run.Frames(3);
    EXPECT_LT(body->angularVelocity().z, -0.1f);
}

TEST_F(Spinner, JamsOnARigidObjectAndKnocksItLoose) {
    run.Frames(1);
    GameObject* post = GameObject::Create("Post");
    post->tag = "rigid";
    auto* shape = post->AddComponent<engine::MeshCollider>();
    shape->SetProfile({{0, 0}, {1, 0}, {1, 1}}, 1.0f);
    engine::Collision hit;
    // The collider alone is filled in, so the handler has to reach the post through it.
    hit.collider = shape;
    engine::CallbackDispatch::CollisionEnter(*spinner->gameObject(), hit);
    EXPECT_EQ(spinner->speed, 0.0f);
    // A mesh shape on a moving body has to be convex, so this goes together with the new
    // Rigidbody. The new tag keeps the post from matching "rigid" again.
    EXPECT_TRUE(shape->convex);
    EXPECT_NE(post->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(post->tag, "Hurdle");
}

TEST(CameraShake, ShakesAroundThePoseAndEndsWhereItBegan) {
    RunScene run;
    GameObject& lens = *run.camera->transform()->GetChild(0)->gameObject();
    auto* shake = lens.GetComponent<engine::sdk::CameraShake>();
    const Vector3 rest = lens.transform()->localPosition();
    // No fade-in and five seconds of fade-out: the shake is under way at 0.5 s and over at 5.1 s,
    // when the lens must be back at its local rest pose.
    shake->ShakeOnce(1.0f, 3.0f, 0.0f, 5.0f);
    run.Seconds(0.5f);
    EXPECT_GT((lens.transform()->localPosition() - rest).magnitude(), 1e-3f);
    EXPECT_LT((lens.transform()->localPosition() - rest).magnitude(), 0.3f) << "within the influence of magnitude 1";
    run.Seconds(4.6f);
    EXPECT_EQ(shake->activeShakes(), 0);
    EXPECT_LT((lens.transform()->localPosition() - rest).magnitude(), 1e-5f);
}

TEST(CameraShake, FadesIn) {
    RunScene run;
    auto* shake = run.camera->transform()->GetChild(0)->gameObject()->GetComponent<engine::sdk::CameraShake>();
    shake->ShakeOnce(4.0f, 2.0f, 2.0f, 1.0f);
    // One frame into a two-second fade-in the offset is still tiny. The peak over the next 150
    // frames must be more than twenty times larger: a peak of 0.2 allows an early offset below
    // 0.01.
    run.Frames(1);
    const float early = shake->currentOffset().magnitude();
    float peak = 0.0f;
    for (int i = 0; i < 150; ++i) {
        run.Frames(1);
        peak = std::max(peak, shake->currentOffset().magnitude());
    }
    EXPECT_LT(early * 20.0f, peak);
}

class SimpleTrigger : public testing::Test {
protected:
    SimpleTrigger() {
        GameObject* holder = &run.Box("Untagged", "Rider2", {-500.0f, 0.0f, 0.0f}, {1, 1, 1}, false);
        GameObject& triggerObject = run.Box("Untagged", "Trigger2", {-500.0f, 0.0f, 0.0f});
        triggerObject.transform()->SetParent(holder->transform());
        trigger = triggerObject.AddComponent<game::BodyTrigger2>();
        trigger->hitSound = engine::AudioClip::Load("sounds/coin.ogg");
        run.Frames(1);
    }
    // The trigger stands at x = -500 and the zone at 500, so the physics cannot report this
    // contact as well; the callback alone delivers it.
    void Enter(const char* tag) {
        engine::CallbackDispatch::TriggerEnter(
            *trigger->gameObject(), *run.Box(tag, "Zone", {500.0f, 0.0f, 0.0f}).GetComponent<engine::Collider>());
    }
    RunScene run;
    game::BodyTrigger2* trigger = nullptr;
};

TEST_F(SimpleTrigger, TheFinishEndsTheRideWithoutACrash) {
    Enter("Checkpoint");
    EXPECT_FALSE(Motorcycle_Controller::crash);
    Enter("Finish");
    EXPECT_TRUE(game::BodyTrigger2::finish);
    EXPECT_FALSE(Motorcycle_Controller::isControllable);
    EXPECT_FALSE(Motorcycle_Controller::crash);
}

TEST_F(SimpleTrigger, AnythingButACheckpointIsACrashWithItsSounds) {
    Enter("Untagged");
    EXPECT_TRUE(Motorcycle_Controller::crash);
    bool hitPlays = false;
    // The object may carry several sources, so one that has a clip and is playing is enough.
    for (auto* source : trigger->GetComponents<engine::AudioSource>()) hitPlays |= source->clip && source->isPlaying();
    EXPECT_TRUE(hitPlays);
    Enter("Finish");
    EXPECT_FALSE(game::BodyTrigger2::finish) << "too late";
}

}  // namespace
