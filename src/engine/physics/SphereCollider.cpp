#include "engine/physics/SphereCollider.h"

#include "engine/core/ReflectionBuilder.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SphereCollider, Collider) { t.field("radius", &SphereCollider::radius, {.least = 0}); }

ColliderGeometry SphereCollider::geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Sphere;
    g.center = center;
    g.radius = radius;
    return g;
}

}  // namespace engine
