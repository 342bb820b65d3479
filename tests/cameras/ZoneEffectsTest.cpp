// What each camera zone does to the framing when the bike rides into it, and
// how long its routine takes. One frame is one physics step of 0.02 s, so the
// smoothed frame time the field-of-view steps use is 0.02 too.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "CameraRig.h"
#include "cameras/CameraZones.h"

namespace cameras_test {
namespace {

struct Framing {
    float distance;
    float height;
    float fieldOfView;
};

struct ZoneCase {
    const char* what;
    engine::Behaviour* (*addZone)(CameraRig&);
    Framing before;
    float seconds;  // after the bike entered
    Framing after;
};

template <class Z>
engine::Behaviour* Zone(CameraRig& rig) {
    return rig.ZoneAtBike<Z>();
}

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.what; }

class ZoneEffects : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneEffects, ChangeTheFramingAsTheBikeEnters) {
    const ZoneCase& c = GetParam();
    CameraRig rig;
    rig.follow->distance = c.before.distance;
    rig.follow->height = c.before.height;
    rig.childCamera->fieldOfView = c.before.fieldOfView;
    c.addZone(rig);
    rig.Frames(1);  // the bike enters
    rig.RunFor(c.seconds);
    EXPECT_NEAR(rig.follow->distance, c.after.distance, 1e-3f);
    EXPECT_NEAR(rig.follow->height, c.after.height, 1e-3f);
    EXPECT_NEAR(rig.childCamera->fieldOfView, c.after.fieldOfView, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, ZoneEffects,
    ::testing::Values(
        // Steps of 0.2 every 0.1 s while under 18; the last step may pass it.
        ZoneCase{"ZoomOutThreeStepsIn0_25s", Zone<game::ZoomOutDistance>, {10, 5, 55}, 0.25f, {10.6f, 5, 55}},
        ZoneCase{"ZoomOutFrom17_9StopsAt18_1", Zone<game::ZoomOutDistance>, {17.9f, 5, 55}, 1.0f, {18.1f, 5, 55}},
        ZoneCase{"ZoomOutAt18DoesNothing", Zone<game::ZoomOutDistance>, {18, 5, 55}, 1.0f, {18, 5, 55}},
        // Steps of 0.2 every 0.1 s while over 9.
        ZoneCase{"ZoomInThreeStepsIn0_25s", Zone<game::zoomInDistance>, {12, 5, 55}, 0.25f, {11.4f, 5, 55}},
        ZoneCase{"ZoomInFrom9_3StopsAt8_9", Zone<game::zoomInDistance>, {9.3f, 5, 55}, 1.0f, {8.9f, 5, 55}},
        ZoneCase{"ZoomInAt9DoesNothing", Zone<game::zoomInDistance>, {9, 5, 55}, 1.0f, {9, 5, 55}},
        // 0.1 at once, then 0.11 at each of 19 times up to 1.4 s.
        ZoneCase{"WideningAfter0_65sHasTenSteps", Zone<game::MaximizeeDistance>, {10, 5, 55}, 0.65f, {11.2f, 3, 55}},
        ZoneCase{"WideningAddsUpTo2_19", Zone<game::MaximizeeDistance>, {10, 5, 55}, 2.0f, {12.19f, 3, 55}},
        ZoneCase{"NarrowingAfter0_65sHasTenSteps", Zone<game::MinimizeDistance>, {10, 5, 55}, 0.65f, {8.9f, 4, 55}},
        ZoneCase{"NarrowingTakesOff2_09", Zone<game::MinimizeDistance>, {10, 5, 55}, 2.0f, {7.91f, 4, 55}},
        ZoneCase{"AngleFromAbove", Zone<game::CameraAngleChanger>, {10, 5, 55}, 0.1f, {10, 10, 55}},
        ZoneCase{"AngleBackToNormal", Zone<game::CameraAngleChangeNormal>, {10, 10, 55}, 0.1f, {10, 3, 55}},
        // Field of view eased by the frame time (0.02) every 0.1 s: out toward 65 while
        // under 60, in toward 55 while over 55.
        ZoneCase{
            "FieldOfViewOutThreeSteps", Zone<game::ZoomOutFieldOfViewDistance>, {10, 5, 40}, 0.25f, {10, 5, 41.4702f}},
        ZoneCase{"FieldOfViewOutFrom59_99StepsOnce",
                 Zone<game::ZoomOutFieldOfViewDistance>,
                 {10, 5, 59.99f},
                 1.0f,
                 {10, 5, 60.0902f}},
        ZoneCase{
            "FieldOfViewOutAt60DoesNothing", Zone<game::ZoomOutFieldOfViewDistance>, {10, 5, 60}, 1.0f, {10, 5, 60}},
        ZoneCase{
            "FieldOfViewInThreeSteps", Zone<game::ZoomInFieldOfViewDistance>, {10, 5, 60}, 0.25f, {10, 5, 59.70596f}},
        ZoneCase{
            "FieldOfViewInAt55DoesNothing", Zone<game::ZoomInFieldOfViewDistance>, {10, 5, 55}, 1.0f, {10, 5, 55}}),
    [](const ::testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.what); });

TEST(CameraZones, OnlyTheBikeSetsThemOff) {
    CameraRig rig;
    rig.bike->gameObject()->tag = "Untagged";
    rig.ZoneAtBike<game::CameraAngleChanger>();
    rig.Frames(3);
    EXPECT_EQ(rig.follow->height, 5.0f);
}

// The field-of-view zoom-in never reaches 55, so only its zone going inactive ends it.
TEST(CameraZones, FieldOfViewZoomInRunsUntilItsZoneGoesInactive) {
    CameraRig rig;
    rig.childCamera->fieldOfView = 60;
    game::ZoomInFieldOfViewDistance* zone = rig.ZoneAtBike<game::ZoomInFieldOfViewDistance>();
    rig.RunFor(20);
    const float held = rig.childCamera->fieldOfView;
    EXPECT_GT(held, 55.0f);
    rig.RunFor(0.2f);
    EXPECT_LT(rig.childCamera->fieldOfView, held);

    zone->gameObject()->SetActive(false);
    const float stopped = rig.childCamera->fieldOfView;
    rig.RunFor(1);
    EXPECT_EQ(rig.childCamera->fieldOfView, stopped);
}

// Two zones in quick succession: both routines run, each writing every 0.1 s.
TEST(CameraZones, RoutinesOfTwoZonesRunTogether) {
    CameraRig rig;
    rig.ZoneAtBike<game::ZoomOutDistance>();
    rig.Frames(1);
    rig.ZoneAtBike<game::ZoomOutDistance>();
    rig.Frames(1);
    rig.RunFor(0.23f);
    EXPECT_NEAR(rig.follow->distance, 10.0f + 6 * 0.2f, 1e-3f);
}

}  // namespace
}  // namespace cameras_test
