#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
}

namespace game {

// The pushes that throw the bike off launch pads: acceleration forces on its
// body, applied in order.
using Launch = std::vector<engine::Vector3>;

// A wheel hits a "punch" pad; the push depends on the level.
Launch PunchLaunch(int level);
// The rider leaves the lift through a "punchFromLifter" zone; by the zone's name.
Launch LifterLaunch(std::string_view zoneName);
void ApplyLaunch(engine::Rigidbody& body, const Launch& launch);

}  // namespace game
