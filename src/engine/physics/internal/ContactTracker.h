#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Object.h"
#include "engine/physics/internal/Records.h"

namespace engine::physics {

// Turns Bullet's contact manifolds into enter / stay / exit callbacks. A pair
// of colliders touches in a step when, after any of its sub-steps, it has a
// point closer than the touch distance or one the solver pushed on (triggers:
// overlapping). Callbacks of a
// step go out in a fixed order (exits, then pairs by collider ids) and may
// change the world: a collider that leaves it ends its pairs at once.
class ContactTracker {
public:
    // Solid pairs count as touching up to this gap, as on the platform.
    static constexpr btScalar kTouchDistance = 0.01f;

    void BeginStep() { samples_.clear(); }
    void Scan(btCollisionDispatcher& dispatcher, int subStep);
    void Dispatch();
    // The collider is leaving the world: its pairs end now.
    void Forget(uint32_t colliderId);
    void Clear() {
        pairs_.clear();
        samples_.clear();
    }

private:
    struct Key {
        uint32_t a, b;  // collider ids, a < b
        bool trigger;
        auto operator<=>(const Key&) const = default;
    };
    struct Point {
        btVector3 position, normal;  // normal toward a
        btScalar separation, impulse;
    };
    struct Sample {
        Key key;
        int subStep;
        ColliderRecord* a;
        ColliderRecord* b;
        std::vector<Point> points;
    };
    struct Pair {
        Key key;
        Ref<Collider> a, b;
        Ref<Rigidbody> bodyA, bodyB;
        bool announced = false;  // its enter went out
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        Pair pair;
        std::vector<Point> points;
        btVector3 velocityA{0, 0, 0}, velocityB{0, 0, 0};
    };

    Sample& SampleFor(const Key& key, int subStep, ColliderRecord* a, ColliderRecord* b);
    Event EventFor(Phase phase, const Pair& pair, Sample* sample) const;
    Pair* Find(const Key& key);
    void Flush();
    void Deliver(const Event& event);

    std::vector<Sample> samples_;
    std::vector<Pair> pairs_;  // touching as of the last step, sorted by key
    std::vector<Event> queue_;
    // Kept between steps for their room; empty outside Dispatch.
    std::vector<Pair> touching_;
    std::vector<Event> current_;
    bool dispatching_ = false;
};

}  // namespace engine::physics
