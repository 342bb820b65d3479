// The small level members: spins by name, and the ones that used to misbehave on odd content.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PieceBench.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "level/objects/AnimationEnablers.h"
#include "level/objects/GamePlayManager.h"
#include "level/objects/LevelAudio.h"
#include "level/objects/Spinners.h"
#include "menus/MainMenu.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using objects_test::PieceBench;

struct NamedSpinCase {
    const char* name;
    Vector3 degreesPerSecond;  // about the object's own x, y, z
};

class SpinByName : public testing::TestWithParam<NamedSpinCase> {};

// Measures the turn over two frames as one rotation and compares it with the rate vector read as
// axis and speed: its direction is the axis, its length the degrees per second.
TEST_P(SpinByName, TurnsAboutItsOwnAxesAtTheRatesItsNamePicks) {
    testing_support::TestApp app;
    GameObject& prop = *GameObject::Create(GetParam().name);
    // The starting yaw makes the object's own x and z axes differ from the world's, so a spin
    // about world axes would not pass for those.
    prop.transform()->SetRotation(Quaternion::Euler(0, 40, 0));
    prop.AddComponent<game::rotationscript>();
    // One frame runs before the measurement, so that whatever happens on the component's first
    // frame stays out of it.
    app->RunFrames(1);
    const Quaternion before = prop.transform()->rotation();
    constexpr int kFrames = 2;
    app->RunFrames(kFrames);
    const float seconds = kFrames / 60.0f;
    const Vector3 rate = GetParam().degreesPerSecond;
    // A zero vector has no direction to use as an axis, so standing still needs its own case.
    // Otherwise {0, 500, 30} has a length of about 500.9, which over 2/60 of a second is a turn of
    // about 16.7 degrees.
    const Quaternion expected = rate.magnitude() == 0.0f
                                    ? Quaternion::identity()
                                    : Quaternion::AngleAxis(rate.magnitude() * seconds, rate.normalized());
    // Multiplying by the inverse of the earlier rotation from the left leaves the turn in the
    // object's own frame; the other order would give it in world axes.
    EXPECT_LT(Quaternion::Angle(Quaternion::Inverse(before) * prop.transform()->rotation(), expected), 0.1f);
}

// The spellings are data, not typing slips to tidy up: "Save Point 1" and "Save Poin2" turn in
// opposite directions, and "Main_Roto1" lacks the y part of "Main_Rotor_Blade". "Wheel" is a name
// that must not turn at all.
INSTANTIATE_TEST_SUITE_P(
    Names, SpinByName,
    testing::Values(NamedSpinCase{"fan", {0, 0, 30}}, NamedSpinCase{"2B", {0, 30, 0}}, NamedSpinCase{"3B", {0, 0, 30}},
                    NamedSpinCase{"Lamba", {0, 0, 50}}, NamedSpinCase{"cross", {0, 50, 0}},
                    NamedSpinCase{"Save Point 1", {0, -50, 0}}, NamedSpinCase{"Save Poin2", {0, 20, 0}},
                    NamedSpinCase{"Main_Roto1", {0, 0, 500}}, NamedSpinCase{"tyre", {-10000, 0, 0}},
                    NamedSpinCase{"Main_Rotor_Blade", {0, 500, 30}}, NamedSpinCase{"Wheel", {0, 0, 0}}),
    [](const testing::TestParamInfo<NamedSpinCase>& info) {
        std::string name = info.param.name;
        // GoogleTest accepts no spaces in parameter names, so "Save Point 1" becomes "SavePoint1".
        // Names must still differ from each other after this. The cast is needed because isalnum
        // is undefined for negative char values.
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

struct AudioCase {
    bool musicSource;
    float expected;
};

class LevelAudioVolume : public testing::TestWithParam<AudioCase> {};

TEST_P(LevelAudioVolume, FollowsTheVolumeOfItsKindFrameAfterFrame) {
    testing_support::TestApp app;
    // Music and sound get different volumes, so a source that follows the wrong one is noticed.
    game::MainMenuManager::music = 0.3f;
    game::MainMenuManager::sound = 0.7f;
    GameObject& speaker = *GameObject::Create("Speaker");
    auto* source = speaker.AddComponent<engine::AudioSource>();
    speaker.AddComponent<game::audioManager>()->music = GetParam().musicSource;
    // Checking several frames in a row catches a volume that is scaled again each time: 0.3 would
    // become 0.09 on the next frame.
    for (int frame = 0; frame < 4; ++frame) {
        app->RunFrames(1);
        EXPECT_FLOAT_EQ(source->volume, GetParam().expected) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, LevelAudioVolume, testing::Values(AudioCase{true, 0.3f}, AudioCase{false, 0.7f}));

TEST(RandomAudios, PlaysOneOfItsClipsAndStaysSilentWithoutAny) {
    testing_support::TestApp app(testing_support::RepoContent());
    GameObject& withClips = *GameObject::Create("Birds");
    // The object stays inactive while it is put together, so that the clip list is filled before
    // the component wakes. The pick is checked straight after activation, without running a frame.
    withClips.SetActive(false);
    auto* source = withClips.AddComponent<engine::AudioSource>();
    auto* picker = withClips.AddComponent<game::randomAudios>();
    picker->audios = {engine::AudioClip::Load("sounds/coin.ogg"), engine::AudioClip::Load("sounds/rev.ogg")};
    withClips.SetActive(true);
    // The choice is open, so either of the two clips passes.
    EXPECT_THAT(picker->audios, testing::Contains(source->clip));

    GameObject& silent = *GameObject::Create("Silence");
    // This one is active from the start, so its picker wakes with an empty list and has to leave
    // the source without a clip.
    silent.AddComponent<engine::AudioSource>();
    silent.AddComponent<game::randomAudios>();
    app->RunFrames(1);
    EXPECT_EQ(silent.GetComponent<engine::AudioSource>()->clip, nullptr);
}

TEST(GamePlayManager, ShowsTheSavedLevelAndNothingForANumberPastTheList) {
    // With two levels in the list, 1 is the last valid index, 2 is one past the end and -1 lies
    // before the start. Each value gets a fresh app, so no objects carry over.
    for (int saved : {1, 2, -1}) {
        testing_support::TestApp app;
        engine::PlayerPrefs::SetInt("levelnum", saved);
        GameObject& manager = *GameObject::Create("Levels");
        manager.SetActive(false);
        std::vector<GameObject*> levels{GameObject::Create("L0"), GameObject::Create("L1")};
        for (GameObject* level : levels) level->SetActive(false);
        manager.AddComponent<game::GamePlayManager>()->levels = {levels[0], levels[1]};
        // Activation comes last, once the saved number and the list are both in place and the
        // levels are hidden.
        manager.SetActive(true);
        EXPECT_EQ(levels[1]->activeSelf(), saved == 1) << saved;
        // Index 0 is not among the saved values, so L0 showing up would mean that a bad number
        // fell back to the first level.
        EXPECT_FALSE(levels[0]->activeSelf()) << saved;
    }
}

TEST(EnabelAnimator, LeavesALoosePieceThatHasABodyWithJustThatOne) {
    testing_support::TestApp app;
    GameObject& gate = *GameObject::Create("Gate");
    auto* box = gate.AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {2.0f, 2.0f, 2.0f};
    gate.AddComponent<game::EnabelAnimator>();
    // The ball comes with a Rigidbody of its own and sits in the middle of the two-unit trigger
    // box, so it is touched without being moved. The gate must not give it a second body.
    GameObject& withBody = PieceBench::Toucher("Breakable", {0.0f, 0.0f, 0.0f});
    app->RunFor(0.2);
    EXPECT_EQ(withBody.GetComponents<engine::Rigidbody>().size(), 1u);
}

TEST(HelicopterStandIns, ShowTheBikesChosenInTheGarage) {
    testing_support::TestApp app(testing_support::RepoContent());
    game::MainMenu::CurrentBike = 2;
    game::MainMenu::bikeindex = 2;
    GameObject& helicopter = *engine::Instantiate(engine::LoadPrefab("prefabs/pieces/helicopter.json"));
    app->RunFrames(1);
    std::vector<bool> shown;
    for (const char* bike : {"Bike0", "Bike1", "Bike2", "Bike3"})
        shown.push_back(helicopter.transform()->Find(std::string("StandIns/") + bike)->gameObject()->activeSelf());
    EXPECT_THAT(shown, testing::ElementsAre(false, false, true, false));
}

}  // namespace
