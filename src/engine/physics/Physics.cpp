#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/Simulation.h"

namespace engine {

namespace {

physics::Simulation& world() { return PhysicsWorld::Get().simulation(); }

std::vector<RaycastHit> cast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers, bool all) {
    const Vector3 dir = direction.normalized();
    if (dir == Vector3::zero() || !(maxDistance > 0)) return {};
    physics::Simulation& w = world();
    const bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                                 ? w.queriesHitTriggers
                                 : triggers == QueryTriggerInteraction::Collide;
    return w.Raycast({origin, dir, maxDistance, layerMask, hitTriggers, all});
}

}  // namespace

Vector3 Physics::gravity() { return world().gravity(); }

void Physics::SetGravity(Vector3 g) { world().SetGravity(g); }

bool Physics::queriesHitTriggers() { return world().queriesHitTriggers; }

void Physics::SetQueriesHitTriggers(bool hit) { world().queriesHitTriggers = hit; }

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return !cast(origin, direction, maxDistance, layerMask, triggers, false).empty();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    const std::vector<RaycastHit> hits = cast(origin, direction, maxDistance, layerMask, triggers, false);
    if (hits.empty()) return false;
    hitInfo = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return cast(origin, direction, maxDistance, layerMask, triggers, true);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) { world().IgnoreCollision(a, b, ignore); }

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) { return world().IsIgnored(a, b); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    world().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return !world().layers().Collides(layer1, layer2); }

int LayerMask::NameToLayer(std::string_view name) { return world().layers().NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < LayerTable::kCount ? world().layers().LayerToName(layer) : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    int mask = 0;
    for (std::string_view name : layerNames)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

}  // namespace engine
