#include "level/objects/Bombbb.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "level/objects/LevelObjectEvents.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Bombbb, engine::Behaviour) {
    t.field("tnt", &Bombbb::tnt);
    t.field("explosion", &Bombbb::explosion);
    t.method("Nesw", &Bombbb::Nesw);
}

void Bombbb::OnTriggerEnter(engine::Collider& other) {
    if (!objects::IsWheel(other) || exploded_) return;
    exploded_ = true;
    objects::ShowCopy(*explosion, tnt->transform()->position(), tnt->transform()->rotation());
    Invoke("Nesw", 0.25f);
}

void Bombbb::Nesw() { tnt->SetActive(false); }

}  // namespace game
