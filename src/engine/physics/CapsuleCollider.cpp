#include "engine/physics/CapsuleCollider.h"

#include "engine/core/ReflectionBuilder.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CapsuleCollider, Collider) {
    t.field("radius", &CapsuleCollider::radius, {.least = 0});
    t.field("height", &CapsuleCollider::height, {.least = 0});
    t.field("direction", &CapsuleCollider::direction);
}

ColliderGeometry CapsuleCollider::geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Capsule;
    g.center = center;
    g.radius = radius;
    g.height = height;
    g.direction = direction;
    return g;
}

}  // namespace engine
