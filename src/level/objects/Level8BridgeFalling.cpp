#include "level/objects/Level8BridgeFalling.h"

#include "common/LevelRules.h"
#include "common/Required.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "level/objects/LevelObjectEvents.h"
#include "menus/levelselect/Level_Selection.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Level8BridgeFalling, engine::Behaviour) {}

void Level8BridgeFalling::Start() { rig = GetComponent<engine::Rigidbody>(); }

void Level8BridgeFalling::OnCollisionEnter(const engine::Collision& collision) {
    if (!objects::IsRiderOrWheel(*collision.collider)) return;
    if (!rules::BridgeStaysSolid(Level_Selection::levelindex))
        Required(GetComponent<engine::BoxCollider>(), "the bridge part's box collider").isTrigger = true;
    rig->useGravity = true;
}

}  // namespace game
