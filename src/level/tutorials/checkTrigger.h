#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// The level-2 start: the bike rides in on a moving block; when the block meets the upper one the
// bike is thrown up, the camera follows a stand-in and the blocks make way.
class checkTrigger final : public engine::Behaviour {
    ENGINE_COMPONENT(checkTrigger)
public:
    engine::Ref<engine::GameObject> upperCube;
    engine::Ref<engine::GameObject> lowerCube;
    engine::Ref<engine::GameObject> bike;  // the bike being ridden, found when the launch comes
    engine::Ref<engine::GameObject> cameraA;
    engine::Ref<engine::GameObject> dummyBike;
    bool isDone = false;

    void enableAfterOne();
    void enableAfter();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Launch();
    void MakeWay(bool asTrigger);
};

}  // namespace game
