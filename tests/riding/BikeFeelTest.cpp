// The practice track ridden headless with the shipped demo scripts: the bike's
// feel targets, so a change of mass, friction or joints that spoils it shows here.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "level/GameManager.h"
#include "riding/Motorcycle_Controller.h"
#include "support/TestApp.h"

namespace {

using game::Motorcycle_Controller;
using testing_support::RepoContent;

std::string ReadDemo(const std::string& name) {
    std::ifstream in(RepoContent() / "levels/demo" / (name + ".inputs"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The practice scene with one demo script, sampled once a frame.
struct PracticeRide {
    explicit PracticeRide(const std::string& script) : app(RepoContent()) {
        engine::InputSystem::Of(*app).Play(engine::ParseInputScript(script.empty() ? "" : ReadDemo(script)));
        app->scenes().LoadNow("practice");
        app->RunFrames(1);
        bike = Motorcycle_Controller::instance.get().get();
    }
    // Runs until `seconds` of game time, calling `sample` after every frame.
    template <class Sample>
    void RideUntil(double seconds, Sample&& sample) {
        while (app->time().time < seconds) {
            app->RunFrames(1);
            sample();
        }
    }
    float X() const { return bike->body->position().x; }
    float Speed() const { return bike->body->velocity().x; }
    float Pitch() const { return bike->body->transform()->eulerAngles().z; }

    testing_support::TestApp app;
    Motorcycle_Controller* bike = nullptr;
};

float Wrapped(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

TEST(BikeFeel, ReachesABriskTopSpeedWithinThreeSecondsAndHoldsItWithoutHopping) {
    PracticeRide ride("practice_throttle");
    float speedAtThreeAndAHalf = 0.0f, highestBody = 0.0f, slowest = 1e9f;
    ride.RideUntil(3.5, [&] { speedAtThreeAndAHalf = ride.Speed(); });
    ride.RideUntil(5.5, [&] {
        highestBody = std::max(highestBody, ride.bike->body->position().y);
        slowest = std::min(slowest, ride.Speed());
    });
    EXPECT_GT(speedAtThreeAndAHalf, 14.0f) << "top speed within 3 s of the first press";
    EXPECT_GT(slowest, 0.9f * speedAtThreeAndAHalf) << "holds its speed";
    EXPECT_LT(highestBody, 1.1f) << "no hopping on the flat";
}

TEST(BikeFeel, StopsWithinAFewMetresUnderBrake) {
    PracticeRide ride("practice_brake");
    ride.RideUntil(4.0, [] {});
    const float braking = ride.X();
    ride.RideUntil(7.0, [] {});
    EXPECT_LT(ride.X() - braking, 8.0f);
    EXPECT_LT(std::abs(ride.Speed()), 0.5f);
}

// A player holds a wheelie by feathering the throttle and dabbing the forward
// lean; the same loop here, reading the pitch every frame.
TEST(BikeFeel, AWheelieCanBeHeldInTheBalanceBand) {
    PracticeRide ride("");
    game::GameManager& hud = *game::GameManager::instance.get();
    hud.isThrottledefine(true);
    ride.RideUntil(2.0, [] {});
    hud.isLeftdefine(true);
    int framesInBand = 0, frames = 0;
    float highest = 0.0f;
    ride.RideUntil(9.0, [&] {
        const float theta = Wrapped(ride.Pitch());
        if (theta > 25.0f) hud.isLeftdefine(false);
        if (hud.isleftside) return;
        hud.isThrottledefine(theta < 40.0f);
        hud.isrightdefine(theta > 52.0f);
        ++frames;
        framesInBand += theta >= 30.0f && theta <= 55.0f;
        highest = std::max(highest, theta);
    });
    EXPECT_LT(highest, 85.0f) << "never looped out";
    EXPECT_GT(framesInBand, frames * 3 / 4);
}

// Holding the throttle after a short wheelie brings the front down again instead of looping out.
TEST(BikeFeel, AWheelieUnderHeldThrottleComesDownAgain) {
    PracticeRide ride("practice_wheelie");
    float highest = 0.0f;
    ride.RideUntil(5.5, [&] { highest = std::max(highest, Wrapped(ride.Pitch())); });
    EXPECT_GT(highest, 12.0f) << "the lean lifted the front";
    EXPECT_LT(highest, 30.0f);
    EXPECT_FALSE(Motorcycle_Controller::crash);
    EXPECT_LT(std::abs(Wrapped(ride.Pitch())), 10.0f) << "both wheels down, throttle still open";
}

struct KickerFlip {
    const char* script;
    int backFlips, frontFlips;
};

void PrintTo(const KickerFlip& flip, std::ostream* out) { *out << flip.script; }

class KickerFlips : public ::testing::TestWithParam<KickerFlip> {};

// Off the 4 m kicker a well-timed lean turns a full flip either way, and the bike lands and rides on.
TEST_P(KickerFlips, TurnALandedFlip) {
    PracticeRide ride(GetParam().script);
    ride.RideUntil(10.0, [] {});
    EXPECT_EQ(game::GameManager::instance.get()->back_flips, GetParam().backFlips);
    EXPECT_EQ(game::GameManager::instance.get()->front_flips, GetParam().frontFlips);
    EXPECT_FALSE(Motorcycle_Controller::crashed);
    EXPECT_GT(ride.X(), 110.0f) << "rode on after landing";
    EXPECT_LT(std::abs(Wrapped(ride.Pitch())), 25.0f);
}

INSTANTIATE_TEST_SUITE_P(BikeFeel, KickerFlips,
                         ::testing::Values(KickerFlip{"practice_flip", 1, 0}, KickerFlip{"practice_front_flip", 0, 1}),
                         [](const auto& info) { return std::string(info.param.backFlips ? "Back" : "Front"); });

}  // namespace
