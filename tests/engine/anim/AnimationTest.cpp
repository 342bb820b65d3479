#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/anim/Animation.h"
#include "engine/core/Time.h"

using namespace engine;

namespace anim_test {
namespace {

// One second from x 0 to x 4, with an event at its end.
const char* kSlide =
    R"({"tracks": [{"path": "Plank", "property": "position", "keys": [[0, [0, 0, 0]], [1, [4, 0, 0]]]}],
                         "events": [{"time": 1, "method": "Hit"}]})";

class LegacyAnimation : public AnimFixture {
protected:
    Animation* Slide(WrapMode mode, bool playAutomatically = true) {
        Write("animations/slide.json", kSlide);
        probe = rig->AddComponent<Probe>();
        rig->SetActive(false);
        auto* animation = rig->AddComponent<Animation>();
        animation->clip = AnimationClip::Load("animations/slide.json");
        animation->wrapMode = mode;
        animation->playAutomatically = playAutomatically;
        rig->SetActive(true);
        return animation;
    }
    Probe* probe = nullptr;
};

struct WrapCase {
    const char* name;
    WrapMode mode;
    double seconds;
    float expectedX;
    bool playing;
};

class LegacyWrap : public LegacyAnimation, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(LegacyWrap, TheWrapModeDecidesWhatHappensAfterTheEnd) {
    Animation* animation = Slide(GetParam().mode);
    Run(GetParam().seconds);
    EXPECT_NEAR(plankPosition().x, GetParam().expectedX, 1e-3);
    EXPECT_EQ(animation->isPlaying(), GetParam().playing);
}

INSTANTIATE_TEST_SUITE_P(Animation, LegacyWrap,
                         ::testing::Values(WrapCase{"Midway", WrapMode::Default, 0.5, 2.0f, true},
                                           WrapCase{"DefaultEndsLikeItsClip", WrapMode::Default, 1.5, 4.0f, false},
                                           WrapCase{"Once", WrapMode::Once, 1.5, 4.0f, false},
                                           WrapCase{"Loop", WrapMode::Loop, 1.25, 1.0f, true},
                                           WrapCase{"PingPong", WrapMode::PingPong, 1.25, 3.0f, true},
                                           WrapCase{"ClampForever", WrapMode::ClampForever, 1.5, 4.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LegacyAnimation, EnablingPlaysFromTheStartWhenPlayingAutomatically) {
    Animation* animation = Slide(WrapMode::Once, /*playAutomatically=*/false);
    Run(0.5);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_NEAR(plankPosition().x, 0.0f, 1e-4);
    animation->playAutomatically = true;
    animation->SetEnabled(false);
    animation->SetEnabled(true);
    EXPECT_TRUE(animation->isPlaying());
    Run(0.25);
    EXPECT_NEAR(plankPosition().x, 1.0f, 1e-3);
}

TEST_F(LegacyAnimation, EventsFireAsPlaybackPassesThemAndTimeScaleZeroHolds) {
    Animation* animation = Slide(WrapMode::Loop);
    Run(0.5);
    Time::SetTimeScale(0);
    Run(3);
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_NEAR(plankPosition().x, 2.0f, 1e-3);
    Time::SetTimeScale(1);
    Run(1.6);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Hit", "Hit"}));
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
}

}  // namespace
}  // namespace anim_test
