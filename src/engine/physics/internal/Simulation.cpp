#include "engine/physics/internal/Simulation.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/JointBuilder.h"
#include "engine/physics/internal/Motion.h"

namespace engine::physics {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

template <class T>
std::unique_ptr<T> takeOut(std::vector<std::unique_ptr<T>>& records, T* record) {
    auto it = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.get() == record; });
    std::unique_ptr<T> out = std::move(*it);
    records.erase(it);
    return out;
}

}  // namespace

Simulation::Simulation(const PhysicsSettings& settings)
    : settings_(settings), rules_(settings_.layers, ignored_), scene_(rules_, settings.solverIterations) {
    scene_.world().beforeIntegrate = [this] {
        for (auto& b : bodies_)
            if (b->body && !b->isKinematic) Restrain(*b->body, b->owner->maxAngularVelocity);
    };
}

Simulation::~Simulation() {
    for (auto& j : joints_) {
        Disconnect(*j, scene_.world());
        j->joint->record_ = nullptr;
    }
    for (auto& c : colliders_) {
        RemoveObject(*c);
        c->collider->record_ = nullptr;
    }
    for (auto& b : bodies_) {
        if (b->body) scene_.world().removeRigidBody(b->body.get());
        b->owner->record_ = nullptr;
    }
}

void Simulation::Add(Rigidbody& rb) {
    if (rb.record_) return;
    bodies_.push_back(std::make_unique<BodyRecord>(rb, ++serial_));
    rb.record_ = bodies_.back().get();
    bodiesChanged_ = true;
}

void Simulation::Remove(Rigidbody& rb) {
    BodyRecord* b = rb.record_;
    if (!b) return;
    for (auto& j : joints_)
        if (j->a == b || j->b == b) Disconnect(*j, scene_.world());
    if (b->body) {
        WakeAround(*b->body);
        scene_.world().removeRigidBody(b->body.get());
    }
    WorldChanged();
    // Its colliders stay in the world: static, or with a body further up.
    for (ColliderRecord* s : b->solids)
        if (s) {
            s->placed = false;
            s->body = nullptr;
            unplaced_.push_back(s);
        }
    for (ColliderRecord* t : std::vector<ColliderRecord*>(b->triggers)) {
        Unplace(*t);
        unplaced_.push_back(t);
    }
    std::erase(byDepth_, b);
    rb.record_ = nullptr;
    takeOut(bodies_, b);
}

void Simulation::Add(Collider& c) {
    if (c.record_) return;
    colliders_.push_back(std::make_unique<ColliderRecord>(c, ++serial_));
    c.record_ = colliders_.back().get();
    unplaced_.push_back(c.record_);
}

void Simulation::Remove(Collider& c) {
    ColliderRecord* r = c.record_;
    if (!r) return;
    Unplace(*r);
    std::erase(unplaced_, r);
    ignored_.Forget(r->id);
    c.record_ = nullptr;
    const uint32_t id = r->id;
    takeOut(colliders_, r);
    // Last: the exits run game code, which may change the world again.
    contacts_.Forget(id);
}

void Simulation::Add(Joint& j) {
    if (j.record_) return;
    joints_.push_back(std::make_unique<JointRecord>(j));
    j.record_ = joints_.back().get();
}

void Simulation::Remove(Joint& j) {
    JointRecord* r = j.record_;
    if (!r) return;
    Disconnect(*r, scene_.world());
    WorldChanged();
    j.record_ = nullptr;
    takeOut(joints_, r);
}

void Simulation::Step(float dt) {
    const auto start = Clock::now();
    Assemble();
    SyncBodies();
    SyncColliders();
    Assemble();  // what the changes took apart
    UpdateJointAxes();
    WakeAfterWorldChange();
    const btVector3 gravity = ToBt(settings_.gravity);
    const int subSteps = settings_.subSteps;
    for (auto& b : bodies_)
        if (b->body) PrepareMotion(*b, gravity, dt, subSteps);
    contacts_.BeginStep();
    for (int i = 0; i < subSteps; ++i) SubStep(i, dt / static_cast<float>(subSteps));
    for (auto& b : bodies_)
        if (b->body) FinishMotion(*b, dt);
    MoveTriggers();
    WriteBack();
    contacts_.Dispatch();
    ++profile_.steps;
    profile_.totalSeconds += secondsSince(start);
}

void Simulation::SubStep(int index, float h) {
    for (auto& b : bodies_)
        if (b->body) BeginSubStep(*b, index, settings_.subSteps, h);
    for (auto& j : joints_) UpdateRanges(*j);
    MoveTriggers();
    const auto start = Clock::now();
    scene_.world().stepSimulation(h, 0, h);
    profile_.solverSeconds += secondsSince(start);
    contacts_.Scan(scene_.dispatcher(), index);
}

void Simulation::MoveTriggers() {
    for (auto& b : bodies_) {
        if (!b->body || b->triggers.empty()) continue;
        const btTransform pose = b->objectPose();
        for (ColliderRecord* t : b->triggers) {
            t->object->setWorldTransform(pose * t->offset);
            scene_.world().updateSingleAabb(t->object.get());
        }
    }
}

void Simulation::WriteBack() {
    for (BodyRecord* b : byDepth_) {
        if (!b->body) continue;
        btTransform pose;
        if (!b->isKinematic) {
            pose = b->objectPose();
        } else if (b->kinematicMove) {
            pose = b->moveTo;
            b->kinematicMove = false;
        } else {
            continue;
        }
        Transform& t = *b->owner->transform();
        t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        b->watch.Capture(t, nullptr);
    }
}

void Simulation::Teleport(BodyRecord& b, const btTransform& objectPose) {
    Wake(b);
    b.body->setCenterOfMassTransform(objectPose * b.principal);
    scene_.world().updateSingleAabb(b.body.get());
    b.watch.Capture(*b.owner->transform(), nullptr);
}

Vector3 Simulation::ObjectPosition(const BodyRecord& b) { return FromBt(b.objectPose().getOrigin()); }

Quaternion Simulation::ObjectRotation(const BodyRecord& b) { return FromBt(b.objectPose().getRotation()); }

void Simulation::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (!a.record_ || !b.record_) return;
    ignored_.Set(a.record_->id, b.record_->id, ignore);
    if (btCollisionObject* o = ObjectOf(*a.record_)) Refresh(*o);
}

bool Simulation::IsIgnored(const Collider& a, const Collider& b) const {
    return a.record_ && b.record_ && ignored_.Contains(a.record_->id, b.record_->id);
}

void Simulation::IgnoreLayerCollision(int a, int b, bool ignore) {
    settings_.layers.SetCollides(a, b, !ignore);
    std::vector<btCollisionObject*> affected;
    for (auto& c : colliders_)
        if (c->layer == a || c->layer == b)
            if (btCollisionObject* o = ObjectOf(*c);
                o && std::find(affected.begin(), affected.end(), o) == affected.end())
                affected.push_back(o);
    for (btCollisionObject* o : affected) Refresh(*o);
}

std::vector<RaycastHit> Simulation::Raycast(const RayRequest& request) {
    Assemble();
    return CastRay(scene_.world(), request);
}

void Simulation::Refresh(btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    const LayerBits bits = LayerBitsOf(object, settings_.layers);
    proxy->m_collisionFilterGroup = bits.group;
    proxy->m_collisionFilterMask = bits.mask;
    scene_.world().refreshBroadphaseProxy(&object);
    WorldChanged();
}

void Simulation::Wake(BodyRecord& b) {
    if (b.body && !b.body->isActive()) b.body->activate(true);
}

// Bodies whose bounds meet the object's: what they rest on or lean against may have gone or come.
void Simulation::WakeAround(const btCollisionObject& object) {
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    for (auto& b : bodies_) {
        if (!b->body || b->body->isActive()) continue;
        btVector3 bodyLow, bodyHigh;
        b->body->getAabb(bodyLow, bodyHigh);
        if (TestAabbAgainstAabb2(low, high, bodyLow, bodyHigh)) Wake(*b);
    }
}

// A body at rest sleeps (Bullet skips it until a moving body touches it), unless a joint holds it: it
// moves with what it is joined to. A kinematic body at rest sleeps too, so it stops waking what lies
// on it; moving it wakes it. After a change of which bodies, joints and pairs there are, every
// sleeping body wakes and looks again.
void Simulation::WakeAfterWorldChange() {
    if (!worldChanged_) return;
    worldChanged_ = false;
    std::vector<const BodyRecord*> jointed;
    for (const auto& j : joints_)
        if (j->constraint) jointed.insert(jointed.end(), {j->a, j->b});
    for (auto& record : bodies_) {
        btRigidBody* body = record->body.get();
        if (!body) continue;
        if (std::find(jointed.begin(), jointed.end(), record.get()) != jointed.end())
            body->forceActivationState(DISABLE_DEACTIVATION);
        else if (body->getActivationState() == DISABLE_DEACTIVATION)
            body->forceActivationState(ACTIVE_TAG);
        else
            body->activate(true);
    }
}

btCollisionObject* Simulation::ObjectOf(ColliderRecord& c) {
    if (c.object) return c.object.get();
    return c.placed && c.body && c.body->body ? c.body->body.get() : nullptr;
}

void Simulation::SortBodies() {
    byDepth_.clear();
    for (auto& b : bodies_) {
        b->depth = 0;
        for (const Transform* t = b->owner->transform()->parent(); t; t = t->parent()) ++b->depth;
        byDepth_.push_back(b.get());
    }
    std::stable_sort(byDepth_.begin(), byDepth_.end(),
                     [](const BodyRecord* x, const BodyRecord* y) { return x->depth < y->depth; });
    bodiesChanged_ = false;
}

}  // namespace engine::physics
