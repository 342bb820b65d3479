#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The end of a run by a fatal contact: the fail events, the wreck, the rider
// torn off as a free ragdoll, the controls taken away and the level-run
// controller told to fail. Runs at most once per run: the first detector wins.
class CrashProcedure {
public:
    enum class Detector {
        riderTrigger,  // BodyTrigger: its object comes off the rider; the camera films the explosion
        wheel,         // collide: the wheel flies off
        riderBody,     // player: the HUD goes first and the rider's box collider is switched off
    };

    // Every step is tried on its own: one that fails is logged and the next
    // runs. Returns false when the run had already crashed.
    static bool Run(Detector detector, engine::GameObject& detecting);
};

}  // namespace game
