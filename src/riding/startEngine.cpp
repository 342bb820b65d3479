/*
 * Registers the zone with no fields and plays the audio source that must sit on its own object.
 */
#include "riding/startEngine.h"

#include "common/Required.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"

namespace game {

ENGINE_REGISTER_COMPONENT(startEngine, PlayerZone) {}

void startEngine::Fire() { Required(GetComponent<engine::AudioSource>(), "the zone's sound").Play(); }

}  // namespace game
