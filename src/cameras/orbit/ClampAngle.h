#pragma once

namespace game {

// An orbit angle brought back by one turn when it left [-360, 360], then held within [min, max].
float ClampAngle(float angle, float min, float max);

}  // namespace game
