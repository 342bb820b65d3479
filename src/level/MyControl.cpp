/*
 * Turns the bike's touch of the finish into a completed run, raising isFinished at once and
 * calling levelComplete after a delay through Invoke by name.
 */
#include "level/MyControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/Collider.h"
#include "level/Checkpoint.h"
#include "level/GameManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MyControl, engine::Behaviour) { t.method("Complete", &MyControl::Complete); }

void MyControl::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Complete")) return;
    GameManager& manager = *GameManager::instance.get();
    // Set before the wait, so levelFailed does nothing if a crash calls it during those three
    // seconds.
    manager.isFinished = true;
    Invoke("Complete", 3.0f);
    manager.CompleteSound->Play();
    Checkpoint::inst.get()->LevelCompleteFunnelInitilize();
}

void MyControl::Complete() { GameManager::instance.get()->levelComplete(); }

}  // namespace game
