#pragma once

#include <string_view>

namespace engine {
class Animator;
class Behaviour;
}  // namespace engine

namespace game {

// The animator zoom of the camera rig: the rider trigger's "cam" zones move the
// rig animator's float "Blend" in small steps, 0.01 s apart; the blend tree
// turns it into camera positions. Zones named "smallZoom" and "medZoom" zoom
// in a third and two thirds of the way, any other name all the way.
enum class BlendZoom { In, InMed, InBig, Out, OutMed, OutBig };

BlendZoom ZoomInFor(std::string_view zoneName);
BlendZoom ZoomOutFor(std::string_view zoneName);
// The name the rider trigger registers the zoom's step under: "ZoomIn", "ZoomInMed", ...
std::string_view StepMethod(BlendZoom zoom);

// Entering a "cam" zone: the zoom's first step is due on `trigger` in 0.01 s,
// and the rig's normal framing (layer 1) gives way to the blend.
void EnterCamZone(engine::Behaviour& trigger, engine::Animator& rig, std::string_view zoneName);
// Leaving it: the matching zoom-out's first step is due in 0.01 s.
void LeaveCamZone(engine::Behaviour& trigger, std::string_view zoneName);

// One step, the body of the rider trigger's step method: while the zoom has
// room, writes the next "Blend" to the animator and to `a` and schedules the
// next step on `trigger`; otherwise only `a` takes the zoom's end value.
void StepBlendZoom(engine::Behaviour& trigger, engine::Animator& rig, BlendZoom zoom, float& a);

// Lays the rig's normal framing (layer 1) back over the blend; without a rig, nothing.
void NormilizeWait(engine::Animator* rig);

}  // namespace game
