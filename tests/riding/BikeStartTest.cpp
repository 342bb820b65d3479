#include <gtest/gtest.h>

#include <array>

#include "BikeRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Slider.h"
#include "riding/BodyTrigger.h"

namespace {

using game::Motorcycle_Controller;
using riding_test::BikeRig;

TEST(BikeStart, PublishesTheBikeAndClearsTheRunFlags) {
    BikeRig rig(1, false);
    Motorcycle_Controller::crash = true;
    Motorcycle_Controller::crashed = true;
    Motorcycle_Controller::isControllable = false;
    Motorcycle_Controller::isJumpTurorial = true;
    Motorcycle_Controller::isBrakeTurorial = true;
    rig.bike->is_OverrideControlPunch = true;
    rig.bike->is_OverrideControlsLevel9 = true;
    rig.Step();
    EXPECT_EQ(Motorcycle_Controller::instance.get().get(), rig.bike);
    EXPECT_FALSE(Motorcycle_Controller::crash);
    EXPECT_FALSE(Motorcycle_Controller::crashed);
    EXPECT_TRUE(Motorcycle_Controller::isControllable);
    EXPECT_FALSE(Motorcycle_Controller::isJumpTurorial);
    EXPECT_FALSE(Motorcycle_Controller::isBrakeTurorial);
    EXPECT_FALSE(rig.bike->is_OverrideControlPunch);
    EXPECT_FALSE(rig.bike->is_OverrideControlsLevel9);
}

TEST(BikeStart, WiresPopupsCollisionsSoundAndTheBodyPreset) {
    BikeRig rig;
    game::Motorcycle_Controller& bike = *rig.bike;
    EXPECT_EQ(bike.backFlip.get(), rig.backFlip);
    EXPECT_EQ(bike.frontFlip.get(), rig.frontFlip);
    const int bikeLayer = engine::LayerMask::NameToLayer("Motorcycle");
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(bikeLayer, engine::LayerMask::NameToLayer("Ragdoll")));
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(bikeLayer, bikeLayer));
    const auto& bodyCollider = *rig.body->GetComponent<engine::Collider>();
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(*rig.frontWheel->GetComponent<engine::Collider>(), bodyCollider));
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(*rig.rearWheel->GetComponent<engine::Collider>(), bodyCollider));
    EXPECT_EQ(bike.audioSource.get(), rig.body->GetComponent<engine::AudioSource>());
    EXPECT_EQ(rig.frontWheel->maxAngularVelocity, 88.0f);
    EXPECT_EQ(rig.rearWheel->maxAngularVelocity, 88.0f);
    EXPECT_TRUE(bike.engineStart->isPlaying());
    EXPECT_EQ(rig.body->mass, 2.0f);
    EXPECT_EQ(rig.body->drag, 1.0f);
    EXPECT_EQ(rig.body->angularDrag, 2.0f);
}

TEST(BikeStart, AMissingPopupStopsTheStartBeforeTheBodyPreset) {
    BikeRig rig(1, false);
    engine::GameObject::Find("flip")->name = "flipped";
    rig.Step();
    EXPECT_EQ(Motorcycle_Controller::instance.get().get(), rig.bike) << "the steps before the popups ran";
    EXPECT_EQ(rig.body->mass, 1.0f) << "the preset at the end did not";
}

struct MarkerCase {
    int level;
    std::array<float, 5> values;
    bool fiveMarkers;
};

TEST(BikeStart, ProgressMarkersByLevel) {
    // Checkpoints of the rig's track are 30, 60, 90, 120 and 150 m from the start; the finish 1000 m.
    const MarkerCase cases[] = {
        {1, {30, 60, 90, 0, 0}, false},       {9, {86, 233, 490, 0, 0}, false},
        {10, {185, 350, 450, 0, 0}, false},   {13, {100, 300, 530, 0, 0}, false},
        {19, {30, 60, 90, 0, 0}, false},      {20, {30, 60, 90, 120, 150}, true},
        {25, {45, 60, 90, 120, 150}, true},   {26, {125, 245, 90, 120, 150}, true},
        {29, {95, 210, 330, 435, 605}, true}, {30, {125, 180, 350, 520, 700}, true},
    };
    for (const MarkerCase& c : cases) {
        BikeRig rig(c.level);
        game::GameManager& hud = *rig.manager;
        const engine::Ref<engine::Slider>* markers[] = {&hud.checkpoint1, &hud.checkpoint2, &hud.checkpoint3,
                                                        &hud.checkpoint4, &hud.checkpoint5};
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_FLOAT_EQ((*markers[i])->value, c.values[i]) << "level " << c.level << " marker " << i + 1;
            const bool ranged = i < 3 || c.fiveMarkers;
            EXPECT_FLOAT_EQ((*markers[i])->maxValue, ranged ? 1000.0f : 1.0f)
                << "level " << c.level << " marker " << i + 1;
        }
        EXPECT_FLOAT_EQ(hud.playerDirection->maxValue, 1000.0f);
    }
}

TEST(BikeFrame, ProgressBarFollowsTheBodyThenFillsAtTheFinish) {
    BikeRig rig;
    rig.body->transform()->SetPosition({400.0f, 5.0f, 0.0f});
    rig.Step();
    EXPECT_NEAR(rig.manager->playerDirection->value, 400.0f, 0.01f);
    game::BodyTrigger::finish = true;
    rig.Step();
    // LerpUnclamped(400, 1000, 4 * 0.02)
    EXPECT_NEAR(rig.manager->playerDirection->value, 448.0f, 0.01f);
}

}  // namespace
