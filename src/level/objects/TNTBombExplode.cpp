/*
 * A wheel's arrival and departure each light a fuse by scheduling TNTExploder by name, and
 * whichever call runs first sets off the blast.
 */
#include "level/objects/TNTBombExplode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/ReflectionBuilder.h"
#include "level/objects/LevelObjectEvents.h"

namespace game {

namespace {
constexpr float kFuseWhileOn = 1.2f;
constexpr float kFuseAfterLeaving = 0.2f;
}  // namespace

ENGINE_REGISTER_COMPONENT(TNTBombExplode, engine::Behaviour) {
    t.field("tnt", &TNTBombExplode::tnt);
    t.field("explosion", &TNTBombExplode::explosion);
    t.field("deathCollider", &TNTBombExplode::deathCollider);
    t.method("TNTExploder", &TNTBombExplode::TNTExploder);
}

void TNTBombExplode::Start() {
    tnt = gameObject();
    deathCollider->SetActive(false);
}

void TNTBombExplode::OnTriggerEnter(engine::Collider& other) {
    if (objects::IsWheel(other)) Invoke("TNTExploder", kFuseWhileOn);
}

void TNTBombExplode::OnTriggerExit(engine::Collider& other) {
    // The earlier fuse wins: a wheel that leaves after 0.5 s blasts at 0.7 s, but one that leaves
    // after 1.1 s is overtaken by the first fuse at 1.2 s.
    if (objects::IsWheel(other)) Invoke("TNTExploder", kFuseAfterLeaving);
}

// Both fuses may burn down in one frame, before the bomb's removal takes effect.
void TNTBombExplode::TNTExploder() {
    if (exploded_) return;
    exploded_ = true;
    CancelInvoke("TNTExploder");
    const engine::Transform& bomb = *tnt->transform();
    objects::ShowCopy(*explosion, bomb.position() + engine::Vector3{0.0f, 2.0f, 0.0f}, bomb.rotation());
    // A bomb already switched off still shows its blast, but the deadly volume stays hidden.
    if (!tnt->activeSelf()) return;
    deathCollider->SetActive(true);
    engine::Destroy(tnt.get());
}

}  // namespace game
