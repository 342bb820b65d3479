#pragma once

#include <string>
#include <string_view>

namespace game {

// The level funnel as the gameplay components send it: each sender reads the
// stored gate "doneCycle" first and sends nothing once it is 1, builds the
// names from the level and checkpoint numbers, and never lets a failure reach
// its caller.
class FunnelEvents {
public:
    static void LevelStarted(int level);
    static void Respawned(int level, int checkpoint);
    static void CheckPointReached(int level, int checkpoint);
    static void Paused(int level, int checkpoint);
    // The checkpoint event, then the hurdle event ("HurdleA", "HurdleB", else "empty").
    static void Failed(int level, int checkpoint, std::string_view hurdleName);
    // The marker object's name: "HurdleA" is the first hurdle, anything else the second.
    static void HurdleApproached(int level, std::string_view markerName);
    // Completing level 10 closes the funnel for good on this device.
    static void LevelCompleted(int level);

    static bool open();
    // "0" + N below 10, else N.
    static std::string LevelCode(int level);
    // The checkpoint, with a leading "0" exactly when the level is below 10.
    static std::string CheckpointCode(int level, int checkpoint);
};

}  // namespace game
