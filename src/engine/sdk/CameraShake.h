#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"
#include "engine/math/Vector3.h"

namespace engine::sdk {

// The camera-shake package's stand-in: on a camera (or its rig), one-off shakes
// that fade in, hold while fading out, and end by themselves. Each shake moves
// and turns the object by smooth noise around the pose its other scripts give
// it; `roughness` is how fast the noise changes, `magnitude` how far it goes.
class CameraShake final : public Behaviour {
    ENGINE_COMPONENT(CameraShake)
public:
    // The shaker that started last; null when none is in the scene.
    static Static<Ref<CameraShake>> Instance;

    Vector3 positionInfluence{0.15f, 0.15f, 0.15f};  // offset per unit of magnitude
    Vector3 rotationInfluence{1.0f, 1.0f, 1.0f};     // degrees per unit of magnitude

    void ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    int activeShakes() const { return static_cast<int>(shakes_.size()); }
    // The offset this frame's shakes add to the object's local position.
    Vector3 currentOffset() const { return appliedOffset_; }

    struct Shake {
        float magnitude, roughness, fadeInTime, fadeOutTime;
        float age = 0.0f;
        float noiseTime;  // where this shake reads the noise
        // 0..1: rising over fadeInTime, then falling over fadeOutTime; ends at 0.
        float Amplitude() const;
        bool Done() const { return age >= fadeInTime + fadeOutTime; }
    };

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Restore();

    std::vector<Shake> shakes_;
    Vector3 appliedOffset_;
    Vector3 appliedEuler_;
    int started_ = 0;  // shakes so far: spreads their noise apart
};

}  // namespace engine::sdk
