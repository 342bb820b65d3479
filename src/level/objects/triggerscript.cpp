/*
 * One trigger script serves many kinds of zone: when the rider enters, the zone's own object name
 * picks a single effect. Pickups play a sound, show a particle object and hide themselves; other
 * zones enable animators, show fires or schedule DropBridge. A zone needs only the references its
 * own branch uses.
 */
#include "level/objects/triggerscript.h"

#include "common/Required.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "level/objects/LevelObjectEvents.h"
#include "riding/LevelObjectParts.h"

namespace game {

namespace {

// For planks and bridges whose reference points at a part below the animated object;
// planks_animator holds its animator's object directly.
void EnableAnimatorAbove(engine::GameObject& object) {
    Required(object.GetComponentInParent<engine::Animator>(), "an animator above '" + object.name + "'")
        .SetEnabled(true);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(triggerscript, engine::Behaviour) {
    t.field("rotatingPlane", &triggerscript::rotatingPlane);
    t.field("bridgeAnimator", &triggerscript::bridgeAnimator);
    t.field("downPlank", &triggerscript::downPlank);
    t.field("upPlank", &triggerscript::upPlank);
    t.field("planks_animator", &triggerscript::planks_animator);
    t.field("Hitparticle", &triggerscript::Hitparticle);
    t.field("Hitparticle1", &triggerscript::Hitparticle1);
    t.field("checkpointClip", &triggerscript::checkpointClip);
    t.field("coinAudio", &triggerscript::coinAudio);
    t.field("mainCamera", &triggerscript::mainCamera);
    t.field("fireOpeners", &triggerscript::fireOpeners);
    t.method("DropBridge", &triggerscript::DropBridge);
}

void triggerscript::OnTriggerEnter(engine::Collider& other) {
    if (!objects::IsRider(other)) return;
    const std::string& name = gameObject()->name;
    using parts::Contains;
    // The first matching fragment wins, so the order matters: a name with both "default" and
    // "Circle" counts as "default". The fragments must match the level's object names letter for
    // letter, odd spellings included.
    if (Contains(name, "default")) {
        coinAudio->Play();
        Hitparticle->SetActive(true);
        // Switching the zone off keeps the pickup from being collected twice.
        gameObject()->SetActive(false);
    } else if (Contains(name, "Circle")) {
        checkpointClip->Play();
        Hitparticle1->SetActive(true);
        gameObject()->SetActive(false);
    } else if (Contains(name, "bridge_stick-triiger")) {
        Invoke("DropBridge", 0.2f);
    } else if (Contains(name, "bridgeAnimator")) {
        EnableAnimatorAbove(*bridgeAnimator);
    } else if (Contains(name, "GoDownPlank")) {
        EnableAnimatorAbove(*downPlank);
    } else if (Contains(name, "GoUpPlank")) {
        // The up zone starts the down plank as well, so it works even if the rider never touched
        // the down zone.
        EnableAnimatorAbove(*downPlank);
        EnableAnimatorAbove(*upPlank);
    } else if (Contains(name, "fireopener")) {
        for (const auto& fire : fireOpeners) fire->SetActive(true);
    } else if (Contains(name, "planks_animator")) {
        parts::EnableAnimator(*planks_animator);
    }
}

// Until now the body is kinematic and held in place; gravity is switched on first, so it already
// applies when physics takes over.
void triggerscript::DropBridge() {
    engine::Rigidbody& bridge =
        Required(GetComponentInParent<engine::Rigidbody>(), "a body above '" + gameObject()->name + "'");
    bridge.useGravity = true;
    bridge.isKinematic = false;
}

}  // namespace game
