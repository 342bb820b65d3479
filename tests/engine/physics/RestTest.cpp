// Bodies at rest: after a while Bullet stops simulating them, and whatever would move them again
// must wake them first.
#include <functional>
#include <string>

#include "PhysicsFixture.h"
#include "engine/core/Objects.h"

using namespace engine;
using namespace physics_test;

namespace {

struct Disturbance {
    const char* name;
    std::function<void(Rigidbody& crate, BoxCollider& floor)> act;
    std::function<bool(const Vector3& before, const Vector3& after)> moved;
};

void PrintTo(const Disturbance& d, std::ostream* out) { *out << d.name; }

bool WentRight(const Vector3& before, const Vector3& after) { return after.x > before.x + 0.05f; }

void RollABallAt(Rigidbody&, BoxCollider&) {
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({-3, 0.5f, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    ball->AddComponent<Rigidbody>()->SetVelocity({8, 0, 0});
}
bool FellDown(const Vector3& before, const Vector3& after) { return after.y < before.y - 0.05f; }

class Resting : public PhysicsTest, public ::testing::WithParamInterface<Disturbance> {
protected:
    // A crate on the floor, left alone long enough to come to rest and fall asleep.
    void SetUp() override {
        floor = Floor();
        crate = Box("Crate", {0, 0.5f, 0}, Vector3::one())->gameObject()->AddComponent<Rigidbody>();
        Steps(200);
    }
    BoxCollider* floor = nullptr;
    Rigidbody* crate = nullptr;
};

}  // namespace

TEST_P(Resting, WakesWhenSomethingMovesIt) {
    const Vector3 before = crate->position();
    GetParam().act(*crate, *floor);
    Steps(30);
    EXPECT_TRUE(GetParam().moved(before, crate->position())) << crate->position().x << ", " << crate->position().y;
}

INSTANTIATE_TEST_SUITE_P(
    Physics, Resting,
    ::testing::Values(
        Disturbance{"Pushed",
                    [](Rigidbody& c, BoxCollider&) {
                        c.AddForce({400, 0, 0});
                    },
                    WentRight},
        Disturbance{"GivenAVelocity",
                    [](Rigidbody& c, BoxCollider&) {
                        c.SetVelocity({3, 0, 0});
                    },
                    WentRight},
        Disturbance{"FloorRemoved", [](Rigidbody&, BoxCollider& f) { Destroy(f.gameObject()); }, FellDown},
        Disturbance{"FloorMovedAway",
                    [](Rigidbody&, BoxCollider& f) {
                        f.transform()->SetPosition({0, -5, 0});
                    },
                    FellDown},
        Disturbance{"FloorTurnedIntoATrigger", [](Rigidbody&, BoxCollider& f) { f.isTrigger = true; }, FellDown},
        Disturbance{"HitByARollingBall", RollABallAt, WentRight}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, AFloatingBodyAtRestFallsWhenItsGravityIsSwitchedOn) {
    Rigidbody* plank = Box("Plank", {0, 3, 0}, {3, 0.3f, 2})->gameObject()->AddComponent<Rigidbody>();
    plank->useGravity = false;
    Steps(200);
    plank->useGravity = true;
    Steps(30);
    EXPECT_LT(plank->position().y, 2.5f);
}

TEST_F(PhysicsTest, ARestingBodyStillHearsItsContact) {
    Floor();
    Rigidbody* crate = Box("Crate", {0, 0.5f, 0}, Vector3::one())->gameObject()->AddComponent<Rigidbody>();
    Log(crate->gameObject(), "crate");
    Steps(200);
    events.clear();
    Steps(1);
    EXPECT_EQ(events, std::vector<std::string>{"crate: CollisionStay Floor"});
}
