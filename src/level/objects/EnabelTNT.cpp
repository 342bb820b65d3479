#include "level/objects/EnabelTNT.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "level/objects/LevelObjectEvents.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EnabelTNT, engine::Behaviour) {
    t.field("objectToDes", &EnabelTNT::objectToDes);
    t.field("tnt", &EnabelTNT::tnt);
    t.field("explosion", &EnabelTNT::explosion);
    t.method("HideFuntion", &EnabelTNT::HideFuntion);
}

void EnabelTNT::OnTriggerEnter(engine::Collider& other) {
    if (!objects::IsRider(other)) return;
    Invoke("HideFuntion", 0.05f);
    objects::ShowCopy(*explosion, tnt->transform()->position(), tnt->transform()->rotation());
    tnt->SetActive(false);
}

void EnabelTNT::HideFuntion() { objectToDes->SetActive(false); }

}  // namespace game
