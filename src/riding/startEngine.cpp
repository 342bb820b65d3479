#include "riding/startEngine.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "riding/Required.h"

namespace game {

ENGINE_REGISTER_COMPONENT(startEngine, PlayerZone) {}

void startEngine::Fire() { Required(GetComponent<engine::AudioSource>(), "the zone's sound").Play(); }

}  // namespace game
