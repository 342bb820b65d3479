/*
 * Tables of launch pushes picked by level number or lift zone name, written as products of two
 * factors. ApplyLaunch adds each push as an acceleration, so the body's mass does not change the
 * result.
 */
#include "riding/Launches.h"

#include "engine/physics/Rigidbody.h"

namespace game {

namespace {

engine::Vector3 Up(float amount) { return {0.0f, amount, 0.0f}; }
engine::Vector3 Ahead(float amount) { return {amount, 0.0f, 0.0f}; }

}  // namespace

// A level with no case gets only the default upward push of 65 * 270 = 17550.
Launch PunchLaunch(int level) {
    switch (level) {
        case 2: return {Up(62.0f * 195.0f)};
        case 3: return {Up(67.0f * 195.0f), Ahead(52.0f * 195.0f)};
        case 6: return {Ahead(60.0f * 40.0f), Up(50.0f * 240.0f)};
        case 7: return {Up(95.0f * 205.0f), Ahead(105.0f * 50.0f)};
        case 15: return {Up(75.0f * 200.0f), Ahead(70.0f * 40.0f)};
        default: return {Up(65.0f * 270.0f)};
    }
}

// Names must match exactly; an unlisted name gets the last line, 8775 up and 14625 ahead.
Launch LifterLaunch(std::string_view zoneName) {
    if (zoneName == "level8") return {Up(45.0f * 195.0f), Ahead(25.0f * 195.0f)};
    if (zoneName == "level9") return {Up(76.0f * 165.0f)};
    if (zoneName == "level10") return {Up(120.0f * 65.0f), Ahead(90.0f * 10.0f)};
    return {Up(45.0f * 195.0f), Ahead(75.0f * 195.0f)};
}

void ApplyLaunch(engine::Rigidbody& body, const Launch& launch) {
    for (const engine::Vector3& force : launch) body.AddForce(force, engine::ForceMode::Acceleration);
}

}  // namespace game
