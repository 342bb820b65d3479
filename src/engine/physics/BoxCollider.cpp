#include "engine/physics/BoxCollider.h"

#include "engine/core/ReflectionBuilder.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider, Collider) { t.field("size", &BoxCollider::size, {.least = 0}); }

ColliderGeometry BoxCollider::geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Box;
    g.center = center;
    g.size = size;
    return g;
}

}  // namespace engine
