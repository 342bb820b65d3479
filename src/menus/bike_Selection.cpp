/*
 * Keeps the chosen bike and the fact of choosing in two statics that Choose sets together.
 */
#include "menus/bike_Selection.h"

namespace game {

engine::Static<int> bike_Selection::bikeindex{0};
engine::Static<bool> bike_Selection::isChosen{false};

ENGINE_REGISTER_COMPONENT(bike_Selection, engine::Behaviour) {}

void bike_Selection::Choose(int bike) {
    bikeindex = bike;
    isChosen = true;
}

}  // namespace game
