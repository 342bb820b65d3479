#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/render/RenderSettings.h"

namespace game {

// A sunset level: an orange sky without fog from the start, and a scripted
// camera that hands over to the level's own camera.
class level4Handler final : public engine::Behaviour {
    ENGINE_COMPONENT(level4Handler)
public:
    engine::Sky skyOrange;
    engine::Ref<engine::GameObject> dummyCam;
    engine::Ref<engine::GameObject> originalCam;

    void gotoOriginal();

protected:
    void OnEnable() override;
};

}  // namespace game
