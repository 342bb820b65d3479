#include "riding/player.h"

#include "common/Guarded.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "level/GameManager.h"
#include "riding/CrashProcedure.h"
#include "riding/LevelObjectParts.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

using engine::GameObject;

ENGINE_REGISTER_COMPONENT(player, engine::Behaviour) { t.method("Fail", &player::Fail); }

namespace {

bool PartOfTheBike(const GameObject& other) {
    return parts::Contains(other.transform()->root()->gameObject()->name, "Bike");
}

void KnockAway(GameObject& crate) {
    if (!crate.GetComponent<engine::Rigidbody>())
        parts::BodyOf(crate, 100.0f).AddForce({10000.0f, 0.0f, 0.0f}, engine::ForceMode::Impulse);
    engine::Destroy(&crate, 5.0f);
}

}  // namespace

void player::OnCollisionEnter(const engine::Collision& collision) {
    GameObject& other = *collision.collider->gameObject();
    if (other.CompareTag("RollingDrums"))
        parts::PlaySoundIfAny(other);
    else if (!Motorcycle_Controller::crash && !PartOfTheBike(other) &&
             CrashProcedure::Run(CrashProcedure::Detector::riderBody, *gameObject()))
        engine::Debug::Log("Crash: the rider hit '" + other.name + "' (" + other.tag + ")");
    if (other.CompareTag("Breakable")) KnockAway(other);
}

void player::Fail() {
    Guarded("Fail", [] { GameManager::instance.get()->levelFailed(); });
}

}  // namespace game
