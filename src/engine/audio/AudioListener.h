#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"

namespace engine {

// The ears of the scene (usually on the main camera). Its statics act on
// every source: `volume` scales them all (0..1) and `pause` holds them all,
// except sources that ignore the listener's volume or pause.
class AudioListener final : public Component {
    ENGINE_COMPONENT(AudioListener)
public:
    static Static<float> volume;
    static Static<bool> pause;
};

}  // namespace engine
