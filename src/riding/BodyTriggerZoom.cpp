// The camera rig's animator zoom that the "cam" zones drive: "Blend" walks to
// its end in small steps every 0.01 s; `a` keeps the value.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "riding/BodyTrigger.h"

namespace game {

struct BodyTrigger::ZoomStep {
    const char* method;
    float step;   // added to "Blend" each time
    float limit;  // zooming in: go on while Blend <= limit; out: while Blend > limit
    float final;  // `a` once the walk has ended
};

namespace {

constexpr float kStepSeconds = 0.01f;

}  // namespace

const char* BodyTrigger::ZoomSize(const engine::GameObject& zone) {
    if (zone.name == "smallZoom") return "";
    return zone.name == "medZoom" ? "Med" : "Big";
}

void BodyTrigger::RunZoom(const ZoomStep& zoom) {
    const float blend = MainCameraaLayers->GetFloat("Blend");
    const bool goesOn = zoom.step > 0.0f ? blend <= zoom.limit : blend > zoom.limit;
    if (!goesOn) {
        a = zoom.final;
        return;
    }
    a = blend + zoom.step;
    MainCameraaLayers->SetFloat("Blend", a);
    Invoke(zoom.method, kStepSeconds);
}

void BodyTrigger::ZoomIn() { RunZoom({"ZoomIn", 0.01f, 0.33f, 0.33f}); }
void BodyTrigger::ZoomInMed() { RunZoom({"ZoomInMed", 0.01f, 0.66f, 0.66f}); }
void BodyTrigger::ZoomInBig() { RunZoom({"ZoomInBig", 0.01f, 1.0f, 1.0f}); }
void BodyTrigger::ZoomOut() { RunZoom({"ZoomOut", -0.003f, 0.0f, 0.0f}); }
void BodyTrigger::ZoomOutMed() { RunZoom({"ZoomOutMed", -0.007f, 0.0f, 0.0f}); }
void BodyTrigger::ZoomOutBig() { RunZoom({"ZoomOutBig", -0.01f, 0.0f, 0.0f}); }

}  // namespace game
