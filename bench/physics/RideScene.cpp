#include "RideScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace bench_physics {

// Counts what it hears, as the wheel and rider components of the game do.
class ContactCounter : public engine::Behaviour {
    ENGINE_COMPONENT(ContactCounter)
public:
    int contacts = 0;

protected:
    void OnCollisionEnter(const engine::Collision&) override { ++contacts; }
    void OnCollisionStay(const engine::Collision& c) override { contacts += c.contactCount(); }
    void OnCollisionExit(const engine::Collision&) override { ++contacts; }
    void OnTriggerEnter(engine::Collider&) override { ++contacts; }
    void OnTriggerStay(engine::Collider&) override { ++contacts; }
    void OnTriggerExit(engine::Collider&) override { ++contacts; }
};

ENGINE_REGISTER_COMPONENT(ContactCounter, engine::Behaviour) {}

namespace {

using namespace engine;

constexpr RigidbodyConstraints kPlanar = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                                         RigidbodyConstraints::FreezeRotationY;
constexpr float kLevelLength = 150;  // rides start over here, at everyday speeds

GameObject* object(const std::string& name, Transform* parent, Vector3 position, int layer = 0) {
    GameObject* o = GameObject::Create(name);
    if (parent) o->transform()->SetParent(parent);
    o->transform()->SetPosition(position);
    o->layer = layer;
    return o;
}

Rigidbody* body(GameObject* o, float mass, RigidbodyConstraints constraints = RigidbodyConstraints::None) {
    auto* rb = o->AddComponent<Rigidbody>();
    rb->mass = mass;
    rb->constraints = constraints;
    return rb;
}

void box(GameObject* o, Vector3 size) { o->AddComponent<BoxCollider>()->size = size; }

void capsule(GameObject* o, float radius, float height, int direction) {
    auto* c = o->AddComponent<CapsuleCollider>();
    c->radius = radius;
    c->height = height;
    c->direction = direction;
}

HingeJoint* hinge(GameObject* o, Rigidbody* to, Vector3 anchor = {}) {
    auto* j = o->AddComponent<HingeJoint>();
    j->connectedBody = to;
    j->axis = {0, 0, 1};
    j->anchor = anchor;
    return j;
}

ConfigurableJoint* limb(GameObject* o, Rigidbody* to, Vector3 anchor, float swing) {
    auto* j = o->AddComponent<ConfigurableJoint>();
    j->connectedBody = to;
    j->anchor = anchor;
    j->xMotion = j->yMotion = j->zMotion = ConfigurableJointMotion::Locked;
    j->angularXMotion = j->angularYMotion = j->angularZMotion = ConfigurableJointMotion::Limited;
    j->lowAngularXLimit.limit = -swing;
    j->highAngularXLimit.limit = swing;
    j->angularYLimit.limit = swing / 2;
    j->angularZLimit.limit = swing;
    return j;
}

float groundHeight(float x) { return 0.8f * std::sin(x * 0.05f) + 0.3f * std::sin(x * 0.13f); }

// 20 ground pieces (extruded profiles, as levels are built), 280 props
// beside the track, 50 zones along the way.
void buildLevel() {
    GameObject* level = object("Level", nullptr, {});
    constexpr float kPiece = 30;
    for (int i = 0; i < 20; ++i) {
        const float start = -20 + kPiece * static_cast<float>(i);
        std::vector<Vector2> profile;
        for (int p = 0; p <= 30; ++p) {
            const float x = start + kPiece * static_cast<float>(p) / 30;
            profile.emplace_back(x, groundHeight(x));
        }
        object("Ground", level->transform(), {})->AddComponent<MeshCollider>()->SetProfile(profile, 4);
    }
    // Props (crates, posts, walls) on both sides of the track.
    for (int i = 0; i < 280; ++i) {
        const float x = -15 + 2 * static_cast<float>(i);
        GameObject* prop = object("Prop", level->transform(), {x, groundHeight(x) + 1, i % 2 ? 3.0f : -3.0f});
        box(prop, {1.5f, 2, 0.5f});
    }
    for (int i = 0; i < 50; ++i) {
        const float x = 5 + 11 * static_cast<float>(i);
        GameObject* zone = object("Zone", level->transform(), {x, groundHeight(x) + 2, 0});
        auto* trigger = zone->AddComponent<BoxCollider>();
        trigger->size = {2, 4, 3};
        trigger->isTrigger = true;
    }
}

}  // namespace

RideScene::RideScene() {
    buildLevel();
    const int bike = LayerMask::NameToLayer("Motorcycle"), rider = LayerMask::NameToLayer("Ragdoll");
    Physics::IgnoreLayerCollision(bike, rider);
    Physics::IgnoreLayerCollision(bike, bike);
    root = object("Bike", nullptr, {});
    Transform* r = root->transform();

    GameObject* bodyObject = object("Body", r, {0, 1.0f, 0}, bike);
    box(bodyObject, {1.2f, 0.3f, 0.4f});
    body = ::bench_physics::body(bodyObject, 2, kPlanar);
    body->drag = 1;
    body->angularDrag = 2;
    GameObject* rearForkObject = object("RearFork", r, {-0.4f, 0.65f, 0}, bike);
    box(rearForkObject, {0.6f, 0.1f, 0.1f});
    rearFork = ::bench_physics::body(rearForkObject, 1, kPlanar);
    hinge(rearForkObject, body, {0.3f, 0, 0});
    GameObject* frontForkObject = object("FrontFork", r, {0.6f, 0.65f, 0}, bike);
    box(frontForkObject, {0.1f, 0.5f, 0.1f});
    frontFork = ::bench_physics::body(frontForkObject, 1, kPlanar);
    auto* suspension = frontForkObject->AddComponent<ConfigurableJoint>();
    suspension->connectedBody = body;
    suspension->xMotion = suspension->zMotion = ConfigurableJointMotion::Locked;
    suspension->angularXMotion = suspension->angularYMotion = suspension->angularZMotion =
        ConfigurableJointMotion::Locked;
    suspension->yMotion = ConfigurableJointMotion::Limited;
    suspension->linearLimit.limit = 0.05f;
    suspension->linearLimitSpring = {900, 20};
    for (auto [wheel, fork, x] : {std::tuple{&rearWheel, rearFork, -0.7f}, std::tuple{&frontWheel, frontFork, 0.6f}}) {
        GameObject* w = object(fork == rearFork ? "RearWheel" : "FrontWheel", r, {x, 0.4f, 0}, bike);
        w->AddComponent<SphereCollider>()->radius = 0.35f;
        *wheel = ::bench_physics::body(w, 2, kPlanar);
        (*wheel)->maxAngularVelocity = 88;
        hinge(w, fork);
        w->AddComponent<ContactCounter>();
    }
    bodies = {body, rearFork, frontFork, rearWheel, frontWheel};

    // The rider: hips, chest, head, two arms of two parts, two legs of two
    // parts less one shin; five joints tie it to the bike.
    auto part = [&](const char* name, Vector3 at, float mass, Rigidbody* parent, Vector3 anchor, float swing) {
        GameObject* o = object(name, r, at, rider);
        capsule(o, 0.08f, 0.35f, 1);
        Rigidbody* rb = ::bench_physics::body(o, mass);
        if (parent) limb(o, parent, anchor, swing);
        bodies.push_back(rb);
        return rb;
    };
    Rigidbody* hips = part("Hips", {0, 1.45f, 0}, 3, nullptr, {}, 0);
    Rigidbody* chest = part("Chest", {0.05f, 1.8f, 0}, 3, hips, {0, -0.17f, 0}, 30);
    part("Head", {0.1f, 2.15f, 0}, 1, chest, {0, -0.17f, 0}, 40);
    Rigidbody* armL = part("ArmL", {0.2f, 1.75f, 0.15f}, 1, chest, {0, 0.17f, 0}, 80);
    Rigidbody* handL = part("ForearmL", {0.4f, 1.5f, 0.15f}, 1, armL, {0, 0.17f, 0}, 70);
    Rigidbody* armR = part("ArmR", {0.2f, 1.75f, -0.15f}, 1, chest, {0, 0.17f, 0}, 80);
    Rigidbody* handR = part("ForearmR", {0.4f, 1.5f, -0.15f}, 1, armR, {0, 0.17f, 0}, 70);
    Rigidbody* thighL = part("ThighL", {0.1f, 1.2f, 0.12f}, 2, hips, {0, 0.17f, 0}, 60);
    Rigidbody* footL = part("ShinL", {0.15f, 0.9f, 0.12f}, 1.5f, thighL, {0, 0.17f, 0}, 60);
    Rigidbody* footR = part("ThighR", {0.1f, 1.2f, -0.12f}, 2, hips, {0, 0.17f, 0}, 60);
    for (Rigidbody* grip : {handL, handR, footL, footR}) hinge(grip->gameObject(), body, {0, -0.17f, 0});
    auto* seat = hips->gameObject()->AddComponent<ConfigurableJoint>();
    seat->connectedBody = body;
    seat->xMotion = seat->yMotion = ConfigurableJointMotion::Limited;
    seat->linearLimit.limit = 0.2f;
    seat->xDrive = seat->yDrive = {300, 30};
    GameObject* sensor = object("RiderTrigger", chest->transform(), chest->position(), rider);
    auto* trigger = sensor->AddComponent<BoxCollider>();
    trigger->size = {0.15f, 0.3f, 0.15f};
    trigger->isTrigger = true;
    sensor->AddComponent<ContactCounter>();
}

void RideScene::Drive() {
    if (body->position().x > kLevelLength || body->position().y < -20) {
        root->transform()->SetPosition(root->transform()->position() - Vector3{body->position().x, 0, 0});
        for (Rigidbody* b : bodies) {
            b->SetVelocity({});
            b->SetAngularVelocity({});
        }
    }
    rearWheel->AddTorque({0, 0, -1200 * 0.02f});
    body->AddForce({1.1f * 80, 0, 0}, ForceMode::Acceleration);
    body->AddTorque({0, 0, body->rotation().eulerAngles().z > 180 ? 40.0f : -40.0f});
}

float RideScene::AxleDrift() const {
    const float rear =
        Vector3::Distance(rearFork->transform()->TransformPoint({-0.3f, -0.25f, 0}), rearWheel->position());
    const float front =
        Vector3::Distance(frontFork->transform()->TransformPoint({0, -0.25f, 0}), frontWheel->position());
    return std::max(rear, front);
}

}  // namespace bench_physics
