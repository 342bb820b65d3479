/*
 * Switches on the child whose index equals the garage's bikeindex and switches the others off,
 * again in every LateUpdate, so browsing needs no call here.
 */
#include "menus/garage/ShownBikeDetails.h"

#include "engine/core/ReflectionBuilder.h"
#include "menus/garage/bike_Selection.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShownBikeDetails, engine::Behaviour) {}

void ShownBikeDetails::LateUpdate() {
    const engine::Transform& details = *transform();
    for (int i = 0; i < details.childCount(); ++i)
        details.GetChild(i)->gameObject()->SetActive(i == bike_Selection::bikeindex);
}

}  // namespace game
