#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/core/CallbackDispatch.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PairRules.h"

namespace engine::physics {

namespace {

Rigidbody* ownerOf(const ColliderRecord& c) { return c.body ? c.body->owner : nullptr; }

btVector3 velocityOf(const ColliderRecord* c) {
    return c && c->body && c->body->body ? c->body->startVelocity : btVector3(0, 0, 0);
}

// The collider's object and, when different, its body's: both hear the callbacks.
struct Receivers {
    std::array<Ref<GameObject>, 2> objects;
    size_t count = 0;
    bool AnyListens() const {
        return std::any_of(objects.begin(), objects.begin() + static_cast<std::ptrdiff_t>(count),
                           [](const Ref<GameObject>& o) { return o && CallbackDispatch::Listens(*o); });
    }
};

Receivers receiversOf(Collider& collider, Rigidbody* body) {
    Receivers out;
    out.objects[out.count++] = collider.gameObject();
    if (body && body->gameObject() != collider.gameObject()) out.objects[out.count++] = body->gameObject();
    return out;
}

}  // namespace

ContactTracker::Sample& ContactTracker::SampleFor(const Key& key, int subStep, ColliderRecord* a, ColliderRecord* b) {
    for (auto it = samples_.rbegin(); it != samples_.rend() && it->subStep == subStep; ++it)
        if (it->key == key) return *it;
    return samples_.emplace_back(Sample{key, subStep, a, b, {}});
}

void ContactTracker::Scan(btCollisionDispatcher& dispatcher, int subStep) {
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject& body0 = *manifold->getBody0();
        const btCollisionObject& body1 = *manifold->getBody1();
        const bool trigger = !body0.hasContactResponse() || !body1.hasContactResponse();
        // Triggers need real overlap: manifolds also hold points a little apart.
        const btScalar reach = trigger ? 0 : kTouchDistance;
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold->getContactPoint(i);
            // A point the solver pushed on touches too, though it was still a little apart.
            if (point.getDistance() > reach && !(point.getAppliedImpulse() > 0)) continue;
            ColliderRecord* c0 = ColliderAt(body0, point.m_index0);
            ColliderRecord* c1 = ColliderAt(body1, point.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool flip = c0->id > c1->id;
            ColliderRecord* a = flip ? c1 : c0;
            ColliderRecord* b = flip ? c0 : c1;
            Sample& sample = SampleFor(Key{a->id, b->id, trigger}, subStep, a, b);
            if (trigger) continue;
            const btVector3 normal = flip ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
            sample.points.push_back({(point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f, normal,
                                     point.getDistance(), point.getAppliedImpulse()});
        }
    }
}

ContactTracker::Event ContactTracker::EventFor(Phase phase, const Pair& pair, Sample* sample) const {
    Event e{phase, pair, {}};
    if (sample) {
        e.points = std::move(sample->points);
        e.velocityA = velocityOf(sample->a);
        e.velocityB = velocityOf(sample->b);
    }
    return e;
}

ContactTracker::Pair* ContactTracker::Find(const Key& key) {
    auto it =
        std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& p, const Key& k) { return p.key < k; });
    return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

void ContactTracker::Dispatch() {
    // The last sub-step that saw a pair tells where it touches. A pair has one sample a sub-step, so
    // the order is total and needs no stable sort (nor its buffer).
    std::sort(samples_.begin(), samples_.end(),
              [](const Sample& x, const Sample& y) { return x.key != y.key ? x.key < y.key : x.subStep > y.subStep; });
    samples_.erase(
        std::unique(samples_.begin(), samples_.end(), [](const Sample& x, const Sample& y) { return x.key == y.key; }),
        samples_.end());

    // Exits go first: straight to the queue, the step's other events after them.
    auto old = pairs_.begin();
    for (Sample& sample : samples_) {
        for (; old != pairs_.end() && old->key < sample.key; ++old)
            if (old->announced) queue_.push_back(EventFor(Phase::Exit, *old, nullptr));
        if (old != pairs_.end() && old->key == sample.key) {
            touching_.push_back(std::move(*old++));  // pairs_ is replaced below
            current_.push_back(EventFor(Phase::Stay, touching_.back(), &sample));
        } else {
            touching_.push_back(Pair{sample.key, sample.a->collider, sample.b->collider, ownerOf(*sample.a),
                                     ownerOf(*sample.b), false});
            current_.push_back(EventFor(Phase::Enter, touching_.back(), &sample));
        }
    }
    for (; old != pairs_.end(); ++old)
        if (old->announced) queue_.push_back(EventFor(Phase::Exit, *old, nullptr));
    pairs_.swap(touching_);
    touching_.clear();

    std::move(current_.begin(), current_.end(), std::back_inserter(queue_));
    current_.clear();
    Flush();
}

void ContactTracker::Forget(uint32_t colliderId) {
    for (const Pair& p : pairs_)
        if ((p.key.a == colliderId || p.key.b == colliderId) && p.announced)
            queue_.push_back(EventFor(Phase::Exit, p, nullptr));
    std::erase_if(pairs_, [&](const Pair& p) { return p.key.a == colliderId || p.key.b == colliderId; });
    Flush();
}

void ContactTracker::Flush() {
    if (dispatching_) return;  // the running flush takes the new events too
    dispatching_ = true;
    // By index and by copy: callbacks add events to the queue.
    for (size_t i = 0; i < queue_.size(); ++i) {
        const Event event = std::move(queue_[i]);
        Deliver(event);
    }
    queue_.clear();
    dispatching_ = false;
}

void ContactTracker::Deliver(const Event& e) {
    if (!e.pair.a || !e.pair.b) return;
    if (e.phase != Phase::Exit) {
        // A callback earlier in this step may have ended the pair.
        Pair* live = Find(e.pair.key);
        if (!live) return;
        live->announced = true;
    }
    struct Side {
        const Ref<Collider>& self;
        const Ref<Rigidbody>& selfBody;
        const Ref<Collider>& other;
        const Ref<Rigidbody>& otherBody;
        btScalar sign;  // the stored normals point toward a
    };
    const Side sides[2] = {{e.pair.a, e.pair.bodyA, e.pair.b, e.pair.bodyB, 1},
                           {e.pair.b, e.pair.bodyB, e.pair.a, e.pair.bodyA, -1}};
    for (const Side& side : sides) {
        if (!side.self || !side.other) return;
        const Receivers receivers = receiversOf(*side.self, side.selfBody.get());
        if (!receivers.AnyListens()) continue;
        Collision collision;
        if (!e.pair.key.trigger) {
            Rigidbody* otherBody = side.otherBody.get();
            collision.collider = side.other.get();
            collision.rigidbody = otherBody;
            collision.gameObject = otherBody ? otherBody->gameObject() : side.other->gameObject();
            collision.transform = collision.gameObject->transform();
            collision.relativeVelocity = FromBt((e.velocityB - e.velocityA) * side.sign);
            collision.contacts.reserve(e.points.size());
            for (const Point& p : e.points) {
                collision.contacts.push_back({FromBt(p.position), FromBt(p.normal * side.sign), p.separation,
                                              side.self.get(), side.other.get()});
                collision.impulse += FromBt(p.normal * (p.impulse * side.sign));
            }
        }
        for (size_t i = 0; i < receivers.count; ++i) {
            // Any callback may have destroyed either collider or the receiver.
            if (!side.self || !side.other) return;
            GameObject* receiver = receivers.objects[i].get();
            if (!receiver) continue;
            if (e.pair.key.trigger) {
                if (e.phase == Phase::Enter) CallbackDispatch::TriggerEnter(*receiver, *side.other);
                if (e.phase == Phase::Stay) CallbackDispatch::TriggerStay(*receiver, *side.other);
                if (e.phase == Phase::Exit) CallbackDispatch::TriggerExit(*receiver, *side.other);
            } else {
                if (e.phase == Phase::Enter) CallbackDispatch::CollisionEnter(*receiver, collision);
                if (e.phase == Phase::Stay) CallbackDispatch::CollisionStay(*receiver, collision);
                if (e.phase == Phase::Exit) CallbackDispatch::CollisionExit(*receiver, collision);
            }
        }
    }
}

}  // namespace engine::physics
