#include "BikeRig.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "menus/levelselect/Level_Selection.h"

namespace riding_test {

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;

namespace {

// Body box: large enough that the strongest torques stay under the spin cap.
constexpr Vector3 kBodySize{4.0f, 1.5f, 0.4f};
constexpr float kBodyMass = 2.0f;

GameObject* Place(const char* name, Vector3 position, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name);
    if (parent) o->transform()->SetParent(parent->transform());
    o->transform()->SetPosition(position);
    return o;
}

Rigidbody* FloatingBody(GameObject* o) {
    auto* rb = o->AddComponent<Rigidbody>();
    rb->useGravity = false;
    o->layer = engine::LayerMask::NameToLayer("Motorcycle");
    return rb;
}

engine::AudioSource* Sound(GameObject* o, const char* clip) {
    auto* source = o->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = engine::AudioClip::Load(clip);
    return source;
}

engine::ParticleSystem* Particles(const char* name, GameObject* parent) {
    auto* ps = Place(name, parent->transform()->position(), parent)->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    return ps;
}

engine::Slider* Marker(const char* name) { return Place(name, {})->AddComponent<engine::Slider>(); }

GameObject* HudButton(const char* name) {
    GameObject* o = Place(name, {});
    o->AddComponent<engine::Button>();
    return o;
}

// Reads the body's spin between the physics step and the bike's after-frame spin cancel.
class SpinProbe final : public engine::Behaviour {
    ENGINE_COMPONENT(SpinProbe)
public:
    Rigidbody* body = nullptr;
    float* spin = nullptr;

protected:
    void Update() override { *spin = body->angularVelocity().z; }
};

}  // namespace

ENGINE_REGISTER_COMPONENT(SpinProbe, engine::Behaviour) {}

BikeRig::BikeRig(int level, bool start) : app(testing_support::RepoContent()) {
    game::Level_Selection::levelindex = level;

    GameObject* startPoints = Place("playerbikepos", {});
    Place("Start", {0.0f, 5.0f, 0.0f}, startPoints);
    GameObject* track = Place("Track", {});
    GameObject* checkpoints = Place("Checkpoints", {}, track);
    for (int i = 1; i <= 5; ++i) Place("CP", {30.0f * static_cast<float>(i), 5.0f, 0.0f}, checkpoints);
    Place("Finish", {1000.0f, 5.0f, 0.0f})->tag = "Complete";

    GameObject* popups = Place("flip", {});
    popups->AddComponent<engine::Animator>();
    backFlip = Place("BackFlip", {}, popups);
    frontFlip = Place("FrontFlip", {}, popups);
    for (GameObject* popup : {backFlip, frontFlip}) {
        Sound(popup, "sounds/coin.ogg");
        popup->SetActive(false);
    }

    manager = Place("GameManager", {})->AddComponent<game::GameManager>();
    manager->playerbikepos = startPoints;
    manager->levels.assign(30, track);
    manager->playerDirection = Marker("Progress");
    manager->checkpoint1 = Marker("Marker1");
    manager->checkpoint2 = Marker("Marker2");
    manager->checkpoint3 = Marker("Marker3");
    manager->checkpoint4 = Marker("Marker4");
    manager->checkpoint5 = Marker("Marker5");
    manager->leftRightButton = Place("LeanButtons", {});
    manager->brakeButton = HudButton("Brake");

    GameObject* root = Place("Bike", {});
    root->tag = "BikeTag";
    GameObject* bodyObject = Place("Body", {0.0f, 5.0f, 0.0f}, root);
    body = FloatingBody(bodyObject);
    bodyObject->AddComponent<engine::BoxCollider>()->size = kBodySize;
    Sound(bodyObject, "sounds/engine_loop.ogg");
    // The wheels sit beside the body's plane, so their probes never meet it.
    frontWheel = FloatingBody(Place("front wheel", {1.5f, 5.0f, 2.0f}, root));
    rearWheel = FloatingBody(Place("rear wheel", {-1.5f, 5.0f, 2.0f}, root));
    for (Rigidbody* wheel : {frontWheel, rearWheel})
        wheel->gameObject()->AddComponent<engine::SphereCollider>()->radius = 0.3f;
    GameObject* fork = Place("FrontFork", {1.0f, 5.0f, -2.0f}, root);
    Rigidbody* frontFork = FloatingBody(fork);
    frontForkJoint = fork->AddComponent<engine::ConfigurableJoint>();
    Rigidbody* rearFork = FloatingBody(Place("RearFork", {-1.0f, 5.0f, -2.0f}, root));
    GameObject* rider = Place("Rider", {0.0f, 6.5f, -3.0f}, root);
    FloatingBody(rider)->gameObject()->layer = engine::LayerMask::NameToLayer("Ragdoll");
    hips = rider->AddComponent<engine::ConfigurableJoint>();

    bike = root->AddComponent<game::Motorcycle_Controller>();
    bike->forMobile = true;
    bike->body = body;
    bike->frontWheel = frontWheel;
    bike->rearWheel = rearWheel;
    bike->frontFork = frontFork;
    bike->rearFork = rearFork;
    bike->frontForkJoint = frontForkJoint;
    bike->hips = hips;
    bike->leanBackwardTargetPosition = {-0.3f, 0.0f, 0.0f};
    bike->leanForwardTargetPosition = {0.3f, 0.0f, 0.0f};
    bike->leanNormalTargetPosition = {0.0f, 0.0f, 0.0f};
    bike->engineStart = Sound(Place("EngineStart", {}, root), "sounds/rev.ogg");
    bike->engineIdle = Sound(Place("EngineIdle", {}, root), "sounds/idle.ogg");
    bike->dirt = Particles("Dirt", rearWheel->gameObject());
    bike->exhaust = Particles("Exhaust", bodyObject);
    bike->exhaustIdle = {Particles("ExhaustIdle", bodyObject)};

    auto* probe = Place("SpinProbe", {})->AddComponent<SpinProbe>();
    probe->body = body;
    probe->spin = &stepSpin_;
    if (start) Step();
}

void BikeRig::Step(int frames) {
    for (int i = 0; i < frames; ++i) app->Step(engine::Time::fixedDeltaTime());
}

void BikeRig::SetPitch(float theta) { body->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, theta)); }

float BikeRig::Pitch() const { return body->transform()->eulerAngles().z; }

float BikeRig::StepSpin() const { return stepSpin_; }

float BikeRig::StepTorque() const {
    const float dt = engine::Time::fixedDeltaTime();
    const float inertia = kBodyMass / 12.0f * (kBodySize.x * kBodySize.x + kBodySize.y * kBodySize.y);
    // The step's angular drag divided the spin by (1 + drag * dt).
    return stepSpin_ * (1.0f + body->angularDrag * dt) * inertia / dt;
}

}  // namespace riding_test
