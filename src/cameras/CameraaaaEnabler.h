#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace engine {
class Camera;
}

namespace game {

// A level's intro camera: while its animation plays, the rig's rendering
// camera and `animms` are off; the animation's end hands the view to the rig.
// A respawn skips the intro.
class CameraaaaEnabler final : public engine::Behaviour {
    ENGINE_COMPONENT(CameraaaaEnabler)
public:
    engine::Ref<engine::GameObject> cameraaaaa;  // the rig, found by its tag
    engine::Ref<engine::Behaviour> animms;       // switched on when the intro ends

    // Bound to the end of the intro animation.
    void EnebalerMainCamera();

protected:
    void Start() override;

private:
    // The rendering camera: the first child of the rig's first child.
    engine::Camera& RigCamera() const;
    void ShowRig();
    void SwitchAnimms(bool on);
};

}  // namespace game
