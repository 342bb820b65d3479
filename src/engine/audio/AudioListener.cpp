#include "engine/audio/AudioListener.h"

#include "engine/core/ReflectionBuilder.h"

namespace engine {

Static<float> AudioListener::volume{1.0f};
Static<bool> AudioListener::pause{false};

ENGINE_REGISTER_COMPONENT(AudioListener, Component) {}

}  // namespace engine
