#include "riding/Level31StableBikeInHeli.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Level31StableBikeInHeli, engine::Behaviour) {
    t.field("objectToOn", &Level31StableBikeInHeli::objectToOn);
}

}  // namespace game
