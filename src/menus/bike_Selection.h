#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Statics.h"

namespace game {

// The garage. For now only the chosen bike, which the gameplay scene rides.
class bike_Selection final : public engine::Behaviour {
    ENGINE_COMPONENT(bike_Selection)
public:
    static engine::Static<int> bikeindex;  // 0-based
    // Whether the player chose a bike in this run of the app: until then the
    // gameplay scene rides its own configured bike.
    static engine::Static<bool> isChosen;

    static void Choose(int bike);
};

}  // namespace game
