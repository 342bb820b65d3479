#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physics_test;

namespace {

// Above the floor (top at y 0): a crate on layer 8 (top at y 2.5) and a
// trigger over it (top at y 4.5).
class Rays : public PhysicsTest {
public:
    void SetUp() override {
        Floor();
        Box("Crate", {0, 2, 0}, Vector3::one())->gameObject()->layer = 8;
        Box("Zone", {0, 4, 0}, Vector3::one())->isTrigger = true;
    }
};

struct RayCase {
    const char* what;
    Vector3 origin, direction;
    float maxDistance;
    int layerMask;
    QueryTriggerInteraction triggers;
    const char* hit;  // nullptr: a miss
    float hitY;
};

class RayCases : public Rays, public ::testing::WithParamInterface<RayCase> {};

constexpr int kAll = Physics::DefaultRaycastLayers;
constexpr auto kUse = QueryTriggerInteraction::UseGlobal;
constexpr auto kIgnore = QueryTriggerInteraction::Ignore;
constexpr float kFar = Mathf::Infinity;

}  // namespace

TEST_P(RayCases, FindTheNearestColliderTheRayMayHit) {
    const RayCase c = GetParam();
    RaycastHit hit;
    const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.layerMask, c.triggers);
    ASSERT_EQ(found, c.hit != nullptr);
    EXPECT_EQ(Physics::Raycast(c.origin, c.direction, c.maxDistance, c.layerMask, c.triggers), found);
    if (!found) return;
    EXPECT_EQ(hit.collider->gameObject()->name, c.hit);
    EXPECT_NEAR(hit.point.y, c.hitY, 1e-3f);
    EXPECT_NEAR(hit.distance, c.origin.y - c.hitY, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, RayCases,
    ::testing::Values(RayCase{"TriggersByDefault", {0, 10, 0}, {0, -1, 0}, kFar, kAll, kUse, "Zone", 4.5f},
                      RayCase{"TriggersIgnored", {0, 10, 0}, {0, -2, 0}, kFar, kAll, kIgnore, "Crate", 2.5f},
                      RayCase{"MaskedLayerSkipped", {0, 10, 0}, {0, -1, 0}, kFar, ~(1 << 8), kIgnore, "Floor", 0},
                      RayCase{"TooShort", {0, 10, 0}, {0, -1, 0}, 5.4f, kAll, kUse, nullptr, 0},
                      RayCase{"JustLongEnough", {0, 10, 0}, {0, -1, 0}, 5.6f, kAll, kUse, "Zone", 4.5f},
                      RayCase{"StartingInsidePassesThrough", {0, 2, 0}, {0, -1, 0}, kFar, kAll, kUse, "Floor", 0},
                      RayCase{"Beside", {5, 10, 0}, {0, -1, 0}, 5, kAll, kUse, nullptr, 0},
                      RayCase{"Upwards", {0, 10, 0}, {0, 1, 0}, kFar, kAll, kUse, nullptr, 0},
                      RayCase{"NoDirection", {0, 10, 0}, {0, 0, 0}, kFar, kAll, kUse, nullptr, 0}),
    [](const ::testing::TestParamInfo<RayCase>& info) { return std::string(info.param.what); });

TEST_F(Rays, RaycastAllListsEveryHitNearestFirst) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : Physics::RaycastAll({0, 10, 0}, {0, -1, 0})) names.push_back(hit.collider->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Zone", "Crate", "Floor"}));
}

TEST_F(Rays, GlobalSwitchDecidesWhetherTriggersAreHit) {
    Physics::SetQueriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "Crate");
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, kFar, kAll, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->name(), "Zone");
}

TEST_F(Rays, HitsOnABodysChildNameTheBody) {
    GameObject* cart = Object("Cart", {10, 3, 0});
    auto* body = cart->AddComponent<Rigidbody>();
    body->isKinematic = true;
    GameObject* side = Object("Side");
    side->transform()->SetParent(cart->transform(), false);
    side->AddComponent<SphereCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject(), side);
    EXPECT_EQ(hit.rigidbody(), body);
    EXPECT_EQ(hit.transform(), cart->transform());
    EXPECT_NEAR(hit.point.y, 3.5f, 1e-3f);
}

// A probe from a wheel's centre: the body the ray starts in is passed through, but only the collider it starts in.
TEST_F(Rays, StartingInsideOneColliderOfABodyStillHitsItsOthers) {
    Rigidbody* wheel = Ball("Wheel", {10, 3, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 3, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "Floor");

    GameObject* foot = Object("Foot", {0, -1, 0});
    foot->transform()->SetParent(wheel->transform(), false);
    foot->AddComponent<SphereCollider>()->radius = 0.25f;
    ASSERT_TRUE(Physics::Raycast({10, 3, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject(), foot);
    EXPECT_NEAR(hit.point.y, 2.25f, 1e-3f);
}
