#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/Objects.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"

using namespace engine;
using namespace physics_test;

namespace {

constexpr float kG = 9.81f;

class Joints : public PhysicsTest {
public:
    // A body of mass 2 at the origin, held to the world by a configurable
    // joint that is locked on every axis except those the test frees.
    ConfigurableJoint* Hanging(float mass = 2) {
        body = Ball("Weight", {}, 0.2f, true);
        body->mass = mass;
        auto* joint = body->gameObject()->AddComponent<ConfigurableJoint>();
        joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
        joint->angularXMotion = joint->angularYMotion = joint->angularZMotion = ConfigurableJointMotion::Locked;
        return joint;
    }
    Rigidbody* body = nullptr;
};

struct SpringCase {
    float limit, spring;
};

class SpringLimits : public Joints, public ::testing::WithParamInterface<SpringCase> {};

}  // namespace

TEST_P(SpringLimits, RestWhereTheSpringCarriesTheWeightBeyondTheLimit) {
    const SpringCase c = GetParam();
    ConfigurableJoint* joint = Hanging();
    joint->yMotion = ConfigurableJointMotion::Limited;
    joint->linearLimit.limit = c.limit;
    joint->linearLimitSpring = {c.spring, 20};
    Steps(400);
    const float rest = c.limit + 2 * kG / c.spring;
    EXPECT_NEAR(-body->position().y, rest, rest * 0.02f);
    EXPECT_NEAR(body->velocity().y, 0, 1e-3f);
    EXPECT_EQ(body->position().x, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Physics, SpringLimits,
                         ::testing::Values(SpringCase{0, 900}, SpringCase{0, 500}, SpringCase{0.1f, 900},
                                           SpringCase{0.05f, 5000}));

TEST_F(Joints, SpringStiffnessChangesAtRunTime) {
    ConfigurableJoint* joint = Hanging();
    joint->yMotion = ConfigurableJointMotion::Limited;
    joint->linearLimitSpring = {900, 20};
    Steps(300);
    EXPECT_NEAR(-body->position().y, 2 * kG / 900, 1e-3f);
    joint->linearLimitSpring.spring = 500;
    Steps(300);
    EXPECT_NEAR(-body->position().y, 2 * kG / 500, 1e-3f);
}

TEST_F(Joints, DriveMovesTheConnectedAnchorToTheTarget) {
    ConfigurableJoint* joint = Hanging();
    body->useGravity = false;
    joint->xMotion = joint->yMotion = ConfigurableJointMotion::Free;
    joint->xDrive = joint->yDrive = {400, 40};
    joint->targetPosition = {0.3f, -0.2f, 0};
    Steps(200);
    // The connected anchor sits at the target from this body's anchor: the body goes the other way.
    EXPECT_NEAR(body->position().x, -0.3f, 2e-3f);
    EXPECT_NEAR(body->position().y, 0.2f, 2e-3f);
    joint->targetPosition = {};
    Steps(200);
    EXPECT_NEAR(body->position().magnitude(), 0, 2e-3f);
}

TEST_F(Joints, LockedJointHoldsAndDestroyingItFreesTheBodyAtOnce) {
    ConfigurableJoint* joint = Hanging();
    Steps(50);
    EXPECT_NEAR(body->position().y, 0, 0.01f);
    Destroy(joint);
    Steps(26);  // the destroy lands at the end of the first frame
    EXPECT_NEAR(body->position().y, -0.5f * kG * 0.5f * 0.5f, 0.05f);
}

TEST_F(Joints, ReenabledJointRestsWhereTheBodiesAreThen) {
    ConfigurableJoint* joint = Hanging();
    joint->SetEnabled(false);
    Steps(10);
    const float dropped = body->position().y;
    joint->SetEnabled(true);
    Steps(50);
    EXPECT_NEAR(body->position().y, dropped, 0.01f);
}

class Hinges : public Joints, public ::testing::WithParamInterface<RigidbodyConstraints> {};

// With both bodies kept to the x-y plane, the world leaves out the rows their locks hold; the rows
// left must still keep the wheel on its axle.
TEST_P(Hinges, HingeKeepsASpinningWheelOnItsAxle) {
    Rigidbody* frame = Ball("Frame", {}, 0.3f);
    frame->mass = 5;
    frame->maxAngularVelocity = 100;
    Rigidbody* wheel = Ball("Wheel", {1, -0.5f, 0}, 0.4f);
    wheel->maxAngularVelocity = 88;
    frame->constraints = wheel->constraints = GetParam();
    auto* hinge = wheel->gameObject()->AddComponent<HingeJoint>();
    hinge->connectedBody = frame;
    hinge->axis = {0, 0, 1};
    float worst = 0;
    for (int i = 0; i < 300; ++i) {
        const float t = static_cast<float>(i) * kStep;
        wheel->AddTorque({0, 0, -60});
        frame->AddForce({200 * std::sin(t * 7), 200 * std::cos(t * 5), 0});  // swings it round at ~5 rad/s
        Steps(1);
        const Vector3 axle = frame->transform()->TransformPoint({1, -0.5f, 0});
        worst = std::max(worst, Vector3::Distance(axle, wheel->position()));
        EXPECT_GT(Vector3::Dot(wheel->rotation() * Vector3::forward(), frame->rotation() * Vector3::forward()), 0.999f);
    }
    EXPECT_LT(worst, 0.02f);
    EXPECT_GT(std::fabs(wheel->angularVelocity().z - frame->angularVelocity().z), 50.0f);
}

INSTANTIATE_TEST_SUITE_P(Physics, Hinges,
                         ::testing::Values(RigidbodyConstraints::None, RigidbodyConstraints::FreezePositionZ |
                                                                           RigidbodyConstraints::FreezeRotationX |
                                                                           RigidbodyConstraints::FreezeRotationY),
                         [](const auto& info) {
                             return std::string(info.param == RigidbodyConstraints::None ? "Free" : "KeptToThePlane");
                         });

TEST_F(Joints, HingeLimitsAndSpringHoldTheAngle) {
    Rigidbody* door = Ball("Door", {}, 0.3f);
    door->gameObject()->AddComponent<BoxCollider>()->center = {1, 0, 0};
    auto* hinge = door->gameObject()->AddComponent<HingeJoint>();
    hinge->axis = {0, 0, 1};
    hinge->useLimits = true;
    hinge->limits = {-30, 30, 0};
    for (int i = 0; i < 100; ++i) {
        door->AddTorque({0, 0, 5}, ForceMode::Acceleration);
        Steps(1);
    }
    EXPECT_NEAR(door->rotation().eulerAngles().z, 30, 1.5f);
    hinge->useLimits = false;
    hinge->useSpring = true;
    hinge->spring = {50, 5, 0};
    Steps(300);
    EXPECT_NEAR(Quaternion::Angle(door->rotation(), Quaternion::identity()), 0, 1.0f);
}
