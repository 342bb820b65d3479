/*
 * Starts an animator or hides an object when the rider enters, as the zone's name tells. The two
 * name checks are independent, so a name holding both fragments does both, and each needs only its
 * own reference set.
 */
#include "level/objects/TriggerscriptRotatingParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "level/objects/LevelObjectEvents.h"
#include "riding/LevelObjectParts.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Triggerscript, engine::Behaviour) {
    t.field("animatedObject", &Triggerscript::animatedObject);
    t.field("false_gameObject", &Triggerscript::false_gameObject);
}

void Triggerscript::OnTriggerEnter(engine::Collider& other) {
    if (!objects::IsRider(other)) return;
    const std::string& name = gameObject()->name;
    if (parts::Contains(name, "TriggerRotatingPhatta")) parts::EnableAnimator(*animatedObject);
    if (parts::Contains(name, "rotating_cube")) false_gameObject->SetActive(false);
}

}  // namespace game
