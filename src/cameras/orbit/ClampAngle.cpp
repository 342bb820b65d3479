/*
 * Undoes one turn at most before clamping: 370 becomes 10, but 730 becomes 370.
 */
#include "cameras/orbit/ClampAngle.h"

#include "engine/math/Mathf.h"

namespace game {

float ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return engine::Mathf::Clamp(angle, min, max);
}

}  // namespace game
