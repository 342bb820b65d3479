#include "cameras/BlendZoom.h"

#include <array>

#include "engine/anim/Animator.h"

namespace game {

namespace {

constexpr float kStepDelay = 0.01f;
constexpr int kNormalFramingLayer = 1;

struct ZoomRule {
    std::string_view method;
    bool zoomsIn;
    float limit;  // zooming in goes on while Blend <= limit; zooming out while Blend > 0
    float step;
    float endValue;
};

// In the order of BlendZoom.
constexpr std::array<ZoomRule, 6> kRules{{
    {"ZoomIn", true, 0.33f, 0.01f, 0.33f},
    {"ZoomInMed", true, 0.66f, 0.01f, 0.66f},
    {"ZoomInBig", true, 1.0f, 0.01f, 1.0f},
    {"ZoomOut", false, 0.0f, -0.003f, 0.0f},
    {"ZoomOutMed", false, 0.0f, -0.007f, 0.0f},
    {"ZoomOutBig", false, 0.0f, -0.01f, 0.0f},
}};

const ZoomRule& RuleOf(BlendZoom zoom) { return kRules[static_cast<size_t>(zoom)]; }

bool HasRoom(const ZoomRule& rule, float blend) { return rule.zoomsIn ? blend <= rule.limit : blend > rule.limit; }

}  // namespace

BlendZoom ZoomInFor(std::string_view zoneName) {
    if (zoneName == "smallZoom") return BlendZoom::In;
    if (zoneName == "medZoom") return BlendZoom::InMed;
    return BlendZoom::InBig;
}

BlendZoom ZoomOutFor(std::string_view zoneName) {
    if (zoneName == "smallZoom") return BlendZoom::Out;
    if (zoneName == "medZoom") return BlendZoom::OutMed;
    return BlendZoom::OutBig;
}

std::string_view StepMethod(BlendZoom zoom) { return RuleOf(zoom).method; }

void EnterCamZone(engine::Behaviour& trigger, engine::Animator& rig, std::string_view zoneName) {
    trigger.Invoke(StepMethod(ZoomInFor(zoneName)), kStepDelay);
    rig.SetLayerWeight(kNormalFramingLayer, 0.0f);
}

void LeaveCamZone(engine::Behaviour& trigger, std::string_view zoneName) {
    trigger.Invoke(StepMethod(ZoomOutFor(zoneName)), kStepDelay);
}

void StepBlendZoom(engine::Behaviour& trigger, engine::Animator& rig, BlendZoom zoom, float& a) {
    const ZoomRule& rule = RuleOf(zoom);
    const float blend = rig.GetFloat("Blend");
    if (!HasRoom(rule, blend)) {
        a = rule.endValue;
        return;
    }
    a = blend + rule.step;
    rig.SetFloat("Blend", a);
    trigger.Invoke(rule.method, kStepDelay);
}

void NormilizeWait(engine::Animator* rig) {
    if (rig) rig->SetLayerWeight(kNormalFramingLayer, 1.0f);
}

}  // namespace game
