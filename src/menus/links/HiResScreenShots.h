#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace engine {
class Camera;
}

namespace game {

// A preview of the camera's picture at a chosen size, taken with the "k" key and shown on this
// object's raw image; nothing is written to disk.
class HiResScreenShots final : public engine::Behaviour {
    ENGINE_COMPONENT(HiResScreenShots)
public:
    int resWidth = 1280;
    int resHeight = 800;
    engine::Ref<engine::Camera> cam;

protected:
    void LateUpdate() override;
};

}  // namespace game
