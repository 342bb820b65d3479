// The rig animator's "Blend" zoom that the rider trigger's "cam" zones drive.
// The stand-in below wires the zoom steps the way the rider trigger does.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "CameraRig.h"
#include "cameras/BlendZoom.h"
#include "cameras/CameraZones.h"
#include "engine/anim/Animator.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

namespace cameras_test {

using game::BlendZoom;

// The rider trigger's side: a "cam" zone schedules the steps by name on it.
class RiderTriggerStandIn : public engine::Behaviour {
    ENGINE_COMPONENT(RiderTriggerStandIn)
public:
    engine::Ref<engine::Animator> MainCameraaLayers;
    float a = 0;

    void ZoomIn() { Step(BlendZoom::In); }
    void ZoomInMed() { Step(BlendZoom::InMed); }
    void ZoomInBig() { Step(BlendZoom::InBig); }
    void ZoomOut() { Step(BlendZoom::Out); }
    void ZoomOutMed() { Step(BlendZoom::OutMed); }
    void ZoomOutBig() { Step(BlendZoom::OutBig); }

protected:
    void OnTriggerEnter(engine::Collider& other) override {
        if (other.CompareTag("cam")) game::EnterCamZone(*this, *MainCameraaLayers, other.gameObject()->name);
    }
    void OnTriggerExit(engine::Collider& other) override {
        if (other.CompareTag("cam")) game::LeaveCamZone(*this, other.gameObject()->name);
    }

private:
    void Step(BlendZoom zoom) { game::StepBlendZoom(*this, *MainCameraaLayers, zoom, a); }
};

ENGINE_REGISTER_COMPONENT(RiderTriggerStandIn, engine::Behaviour) {
    t.method("ZoomIn", &RiderTriggerStandIn::ZoomIn);
    t.method("ZoomInMed", &RiderTriggerStandIn::ZoomInMed);
    t.method("ZoomInBig", &RiderTriggerStandIn::ZoomInBig);
    t.method("ZoomOut", &RiderTriggerStandIn::ZoomOut);
    t.method("ZoomOutMed", &RiderTriggerStandIn::ZoomOutMed);
    t.method("ZoomOutBig", &RiderTriggerStandIn::ZoomOutBig);
}

namespace {

// The rig with the shipped zoom controller, and the stand-in on the bike.
class BlendRig : public ::testing::Test {
protected:
    void SetUp() override {
        animator = rig.rig->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = engine::AnimatorController::Load("animations/camera_blend.json");
        trigger = rig.bike->gameObject()->AddComponent<RiderTriggerStandIn>();
        trigger->MainCameraaLayers = animator;
    }
    // A "cam" zone named `name` where the bike is; the bike sits in it unless `rolling`.
    void EnterCamZone(const std::string& name, bool rolling) {
        if (!rolling) rig.bike->SetVelocity({});
        engine::GameObject* zone = engine::GameObject::Create(name);
        zone->tag = "cam";
        zone->transform()->SetPosition(rig.bike->transform()->position());
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        rig.Frames(1);
    }
    float Blend() { return animator->GetFloat("Blend"); }

    CameraRig rig;
    engine::Animator* animator = nullptr;
    RiderTriggerStandIn* trigger = nullptr;
};

struct BlendCase {
    const char* what;
    const char* zone;
    bool leaves;  // the bike rolls on through the zone
    float blendBefore;
    float blendLow, blendHigh;  // where "Blend" ends
    float a;                    // what the trigger keeps
};

void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.what; }

class BlendZooms : public BlendRig, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendZooms, StepUntilTheLimitAndKeepTheEndValue) {
    const BlendCase& c = GetParam();
    animator->SetFloat("Blend", c.blendBefore);
    EnterCamZone(c.zone, c.leaves);
    rig.RunFor(5);
    EXPECT_GE(Blend(), c.blendLow);
    EXPECT_LE(Blend(), c.blendHigh);
    EXPECT_FLOAT_EQ(trigger->a, c.a);
}

// Zooming in ends one step past its limit; zooming out ends at or just below 0.
INSTANTIATE_TEST_SUITE_P(
    Cameras, BlendZooms,
    ::testing::Values(BlendCase{"SmallZoomIn", "smallZoom", false, 0, 0.3399f, 0.3401f, 0.33f},
                      BlendCase{"SmallZoomAlreadyPastWritesNothing", "smallZoom", false, 0.5f, 0.5f, 0.5f, 0.33f},
                      BlendCase{"MediumZoomIn", "medZoom", false, 0, 0.6699f, 0.6701f, 0.66f},
                      BlendCase{"BigZoomForAnyOtherName", "bridgeZoom", false, 0, 1.0099f, 1.0101f, 1},
                      BlendCase{"SmallZoomOutOnLeaving", "smallZoom", true, 0.5f, -0.003f, 0, 0},
                      BlendCase{"MediumZoomOutOnLeaving", "medZoom", true, 0.7f, -0.007f, 0, 0},
                      BlendCase{"BigZoomOutOnLeaving", "bigZoom", true, 1.2f, -0.01f, 0, 0}),
    [](const ::testing::TestParamInfo<BlendCase>& info) { return std::string(info.param.what); });

TEST_F(BlendRig, StepsComeOneAFrameAndDropTheNormalFraming) {
    EnterCamZone("smallZoom", false);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
    rig.RunFor(0.2f);  // 10 frames of 0.02 s, each one step of 0.01
    EXPECT_NEAR(Blend(), 0.1f, 0.0101f);
    EXPECT_NEAR(trigger->a, Blend(), 1e-6f);
}

TEST_F(BlendRig, FullZoomBringsTheRenderingCameraCloser) {
    EnterCamZone("bigZoom", false);
    rig.RunFor(3);
    EXPECT_GT(rig.childCamera->transform()->parent()->localPosition().z, 4.0f);
}

TEST_F(BlendRig, WaitSizeZoneLaysTheNormalFramingBack) {
    EnterCamZone("bigZoom", false);
    rig.RunFor(0.5f);
    rig.ZoneAtBike<game::SetWaitSizeBackTonrml>();
    rig.Frames(1);
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);
}

TEST(BlendZoomNames, ZoneNamesPickTheZoom) {
    EXPECT_EQ(game::ZoomInFor("smallZoom"), BlendZoom::In);
    EXPECT_EQ(game::ZoomInFor("medZoom"), BlendZoom::InMed);
    EXPECT_EQ(game::ZoomInFor("SmallZoom"), BlendZoom::InBig);  // names are exact
    EXPECT_EQ(game::ZoomOutFor("smallZoom"), BlendZoom::Out);
    EXPECT_EQ(game::ZoomOutFor("medZoom"), BlendZoom::OutMed);
    EXPECT_EQ(game::ZoomOutFor(""), BlendZoom::OutBig);
}

}  // namespace
}  // namespace cameras_test
