#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace engine::sdk {

class AdNetwork;
class AdTouchArea;

// Keeps touch areas over what the network shows: the whole screen while a
// full-screen ad is up, each visible banner's rectangle otherwise. They live on
// a canvas of their own above every other, made on first need and kept across
// scene loads.
class AdTouchShield {
public:
    static constexpr int kSortingOrder = 1000;

    // Matches the areas to the network's screen as it will be drawn this frame.
    void Follow(const std::shared_ptr<AdNetwork>& network, Vector2 screen);

private:
    AdTouchArea& Area(size_t index, const std::shared_ptr<AdNetwork>& network);

    Ref<GameObject> canvas_;
    std::vector<Ref<AdTouchArea>> areas_;
};

}  // namespace engine::sdk
