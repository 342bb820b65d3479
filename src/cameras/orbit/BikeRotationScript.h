#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// A drag-to-orbit view with inertia: a drag sets the view turning and it slows to a stop;
// it can also turn by itself. In its level-selection mode it looks down on a level map
// and the drag turns the map under it.
class BikeRotationScript final : public engine::Behaviour {
    ENGINE_COMPONENT(BikeRotationScript)
public:
    engine::Ref<engine::Transform> target;
    bool autoRotateOn = false;
    bool autoRotateReverse = false;
    float autoRotateSpeed = 1.0f;
    float autoRotateSpeedFast = 5.0f;
    float distance = 1.5f;
    float xSpeed = 1.0f;
    float ySpeed = 1.0f;
    float yMinLimit = -20.0f;
    float yMaxLimit = 80.0f;
    float distanceMin = 1.0f;
    float distanceMax = 3.0f;
    float autoTimer = 5.0f;
    float smoothTime = 2.0f;
    bool isLevelSelection = false;

    float pitch() const { return rotationXAxis; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ReadKeys();

    float originalAutoRotateSpeed = 1.0f;
    float autoRotateValue = 1.0f;
    float rotationYAxis = 0.0f;
    float rotationXAxis = 0.0f;
    float velocityX = 0.0f;
    float velocityY = 0.0f;
    bool faster = false;
    bool rkeyActive = false;
};

}  // namespace game
