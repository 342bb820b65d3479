#include <functional>

#include "PhysicsFixture.h"
#include "engine/core/Objects.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physics_test;

namespace {

using Strings = std::vector<std::string>;

// A static trigger zone at the origin and a ball on its own body rolling
// through it along x at 5 m/s.
class Triggers : public PhysicsTest {
public:
    void SetUp() override {
        zone = Box("Zone", {}, {2, 2, 2});
        zone->isTrigger = true;
        Log(zone->gameObject(), "zone");
        ball = Ball("Ball", {-2, 0, 0}, 0.25f);
        ball->SetVelocity({5, 0, 0});
        Log(ball->gameObject(), "ball");
    }
    // Steps until both sides heard the enter, then forgets what was heard.
    void Enter() {
        for (int i = 0; i < 20 && events.size() < 2; ++i) Steps(1);
        ASSERT_EQ(events, (Strings{"zone: TriggerEnter Ball", "ball: TriggerEnter Zone"}));
        events.clear();
    }
    BoxCollider* zone = nullptr;
    Rigidbody* ball = nullptr;
};

}  // namespace

TEST_F(Triggers, PassingThroughGivesEnterAStayEachStepAndExit) {
    Enter();
    Steps(1);
    EXPECT_EQ(events, (Strings{"zone: TriggerStay Ball", "ball: TriggerStay Zone"}));
    Steps(30);
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(Strings(events.end() - 2, events.end()), (Strings{"zone: TriggerExit Ball", "ball: TriggerExit Zone"}));
    for (size_t i = 0; i + 2 < events.size(); ++i) EXPECT_NE(events[i].find("TriggerStay"), std::string::npos);
    events.clear();
    Steps(5);
    EXPECT_TRUE(events.empty());
}

namespace {

struct ExitCase {
    const char* what;
    void (*act)(Triggers&);
    Strings heard;  // at once and over the next steps
};

class TriggerExits : public Triggers, public ::testing::WithParamInterface<ExitCase> {};

}  // namespace

TEST_P(TriggerExits, ContactEndsWhenEitherSideLeavesMidContact) {
    Enter();
    Steps(2);
    events.clear();
    GetParam().act(*this);
    app->Step(0);  // the end of the frame, where destruction happens
    Steps(3);
    EXPECT_EQ(events, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerExits,
                         ::testing::Values(ExitCase{"ZoneDisabled",
                                                    [](Triggers& t) { t.zone->SetEnabled(false); },
                                                    {"zone: TriggerExit Ball", "ball: TriggerExit Zone"}},
                                           ExitCase{"ZoneDestroyed",
                                                    [](Triggers& t) { Destroy(t.zone); },
                                                    {"zone: TriggerExit Ball", "ball: TriggerExit Zone"}},
                                           ExitCase{"BallDestroyed",
                                                    [](Triggers& t) { Destroy(t.ball->gameObject()); },
                                                    {"zone: TriggerExit Ball", "ball: TriggerExit Zone"}},
                                           // An inactive object hears nothing.
                                           ExitCase{"BallDeactivated",
                                                    [](Triggers& t) { t.ball->gameObject()->SetActive(false); },
                                                    {"zone: TriggerExit Ball"}},
                                           ExitCase{"ZoneDeactivated",
                                                    [](Triggers& t) { t.zone->gameObject()->SetActive(false); },
                                                    {"ball: TriggerExit Zone"}}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.what); });

TEST_F(Triggers, ReenabledZoneEntersAgain) {
    Enter();
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    Steps(1);
    // Joining again makes the zone the newest collider: the ball's side comes first now.
    EXPECT_EQ(events, (Strings{"zone: TriggerExit Ball", "ball: TriggerExit Zone", "ball: TriggerEnter Zone",
                               "zone: TriggerEnter Ball"}));
}

TEST_F(Triggers, CallbacksMayChangeTheWorld) {
    // A second ball enters in the same step; the first enter takes it out and
    // switches the zone off, then pushes the first ball back.
    Rigidbody* other = Ball("Other", {-2, 0.6f, 0}, 0.25f);
    other->SetVelocity({5, 0, 0});
    Log(other->gameObject(), "other");
    zone->gameObject()->GetComponent<ContactLog>()->onContact = [&](const std::string& phase, Collider& c) {
        if (phase != "TriggerEnter") return;
        other->gameObject()->SetActive(false);
        zone->SetEnabled(false);
        c.attachedRigidbody()->constraints = RigidbodyConstraints::FreezePositionY;
        c.attachedRigidbody()->AddForce({-20, 0, 0}, ForceMode::VelocityChange);
    };
    for (int i = 0; i < 20 && events.empty(); ++i) Steps(1);
    // The enter in progress reaches both sides, then the exit follows; the
    // other ball, taken out first, hears nothing.
    EXPECT_EQ(events, (Strings{"zone: TriggerEnter Ball", "ball: TriggerEnter Zone", "zone: TriggerExit Ball",
                               "ball: TriggerExit Zone"}));
    Steps(1);
    EXPECT_LT(ball->velocity().x, 0.0f);
}

TEST_F(PhysicsTest, StaticCollidersOverlappingGiveNoCallbacks) {
    BoxCollider* zone = Box("Zone", {}, {2, 2, 2});
    zone->isTrigger = true;
    Log(zone->gameObject(), "zone");
    Box("Wall", {0.5f, 0, 0}, {1, 1, 1});
    Steps(5);
    EXPECT_TRUE(events.empty());
}

TEST_F(PhysicsTest, CollisionsReachBothSidesWithTheOtherSide) {
    BoxCollider* floor = Floor();
    Log(floor->gameObject(), "floor");
    Rigidbody* ball = Ball("Ball", {0, 1, 0}, 0.5f, true);
    ContactLog* ballLog = Log(ball->gameObject(), "ball");
    ContactLog* floorLog = floor->gameObject()->GetComponent<ContactLog>();
    for (int i = 0; i < 60 && events.empty(); ++i) Steps(1);
    ASSERT_EQ(events, (Strings{"floor: CollisionEnter Ball", "ball: CollisionEnter Floor"}));

    const Collision& seenByBall = ballLog->lastCollision;
    EXPECT_EQ(seenByBall.collider, floor);
    EXPECT_EQ(seenByBall.gameObject, floor->gameObject());
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    ASSERT_GT(seenByBall.contactCount(), 0);
    EXPECT_NEAR(seenByBall.GetContact(0).normal.y, 1, 1e-3f);
    EXPECT_NEAR(seenByBall.GetContact(0).point.y, 0, 0.02f);
    EXPECT_EQ(seenByBall.GetContact(0).thisCollider, ball->GetComponent<Collider>());
    EXPECT_GT(seenByBall.relativeVelocity.y, 2.5f);  // the floor comes up at the falling ball (~3 m/s)
    EXPECT_GT(seenByBall.impulse.y, 0.0f);

    const Collision& seenByFloor = floorLog->lastCollision;
    EXPECT_EQ(seenByFloor.rigidbody, ball);
    EXPECT_EQ(seenByFloor.gameObject, ball->gameObject());
    EXPECT_NEAR(seenByFloor.GetContact(0).normal.y, -1, 1e-3f);

    events.clear();
    Steps(3);
    EXPECT_EQ(events.size(), 6u);  // a stay on each side every step
    ball->SetVelocity({0, 20, 0});
    events.clear();
    Steps(5);
    EXPECT_EQ(events.back(), "ball: CollisionExit Floor");
    EXPECT_EQ(ballLog->lastCollision.contactCount(), 0);
}

TEST_F(PhysicsTest, ChildCollidersReportToTheirObjectAndTheBodysObject) {
    Floor();
    GameObject* cart = Object("Cart", {0, 1, 0});
    cart->AddComponent<Rigidbody>();
    Log(cart, "cart");
    GameObject* foot = Object("Foot");
    foot->transform()->SetParent(cart->transform(), false);
    foot->AddComponent<BoxCollider>();
    Log(foot, "foot");
    for (int i = 0; i < 60 && events.empty(); ++i) Steps(1);
    EXPECT_EQ(events, (Strings{"foot: CollisionEnter Floor", "cart: CollisionEnter Floor"}));
}

TEST_F(PhysicsTest, LayerMatrixAndIgnoredPairsActOnPairsAlreadyTouching) {
    struct Case {
        const char* what;
        std::function<void(Collider& crate, Collider& floor, bool ignore)> ignore;
    };
    const Case cases[] = {
        {"layers",
         [](Collider& crate, Collider& floor, bool ignore) {
             Physics::IgnoreLayerCollision(crate.gameObject()->layer, floor.gameObject()->layer, ignore);
         }},
        {"pair", [](Collider& crate, Collider& floor, bool ignore) { Physics::IgnoreCollision(crate, floor, ignore); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxCollider* floor = Floor();
        Rigidbody* crate = Ball("Crate", {0, 0.6f, 0}, 0.5f, true);
        crate->gameObject()->layer = 8;
        Log(crate->gameObject(), "crate");
        Steps(30);
        ASSERT_NEAR(crate->position().y, 0.5f, 0.02f);
        Collider& crateCollider = *crate->GetComponent<Collider>();
        // Ignoring twice and allowing once allows: the pair is held once.
        c.ignore(crateCollider, *floor, true);
        c.ignore(crateCollider, *floor, true);
        events.clear();
        Steps(30);
        EXPECT_LT(crate->position().y, -0.5f);
        EXPECT_EQ(events.back(), "crate: CollisionExit Floor");
        c.ignore(crateCollider, *floor, false);
        crate->SetPosition({0, 2, 0});
        crate->SetVelocity({});
        Steps(60);
        EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);
        Destroy(floor->gameObject());
        Destroy(crate->gameObject());
        Steps(1);
    }
}

TEST_F(PhysicsTest, IgnoredPairsLapseWhenAColliderIsDisabled) {
    BoxCollider* a = Box("A", {}, Vector3::one());
    BoxCollider* b = Box("B", {3, 0, 0}, Vector3::one());
    Physics::IgnoreCollision(*a, *b);
    EXPECT_TRUE(Physics::GetIgnoreCollision(*a, *b));
    b->SetEnabled(false);
    b->SetEnabled(true);
    EXPECT_FALSE(Physics::GetIgnoreCollision(*a, *b));
}
