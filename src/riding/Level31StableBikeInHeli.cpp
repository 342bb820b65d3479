#include "riding/Level31StableBikeInHeli.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "menus/MainMenu.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Level31StableBikeInHeli, engine::Behaviour) {
    t.field("objectToOn", &Level31StableBikeInHeli::objectToOn);
}

// A bike index without its stand-in stops here, like a missing reference.
void Level31StableBikeInHeli::Start() {
    objectToOn.at(static_cast<std::size_t>(MainMenu::CurrentBike.get()))->SetActive(true);
    objectToOn.at(static_cast<std::size_t>(MainMenu::bikeindex.get()))->SetActive(true);
}

}  // namespace game
