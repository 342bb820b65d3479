/*
 * Exercises the pause menu's settings in the gameplay scene by tapping, dragging and leaving the
 * application. Start builds a fresh application over the fixture's data folder, so a second Start
 * in the same test acts as a restart with the saved settings kept. OpenSettings then goes through
 * the pause button and the pause panel. The checks compare three places that must agree: the saved
 * key, the panel's ticks and sliders, and the live engine or bike state.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneRegistry.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TapTargets.h"
#include "engine/ui/Text.h"
#include "level/GameManager.h"
#include "menus/levelselect/Level_Selection.h"
#include "menus/settings/SettingManagment.h"
#include "riding/Motorcycle_Controller.h"
#include "support/TestApp.h"

namespace {

using engine::PlayerPrefs;
using game::SettingManagment;

const std::string kCard = "Panels/SettingsPanel/Card/";

// The shipped gameplay scene on level 1, with the pause menu's settings opened through its buttons; the
// data folder outlives the runs.
class PauseSettings : public ::testing::Test {
protected:
    void Start(const std::function<void()>& seed = {}) {
        // The previous application is destroyed first, as both use the same data folder.
        app.reset();
        engine::AppOptions options;
        options.contentDir = testing_support::RepoContent();
        options.dataDir = data.path();
        app = std::make_unique<engine::Application>(options);
        // The seed runs between the two: the application must exist for saved values to be
        // written, and the scene must not be loaded yet, or it would open with the old ones.
        if (seed) seed();
        game::Level_Selection::levelindex = 1;
        app->scenes().LoadNow("GamePlayScene");
        app->RunFrames(2);
    }
    void Play(const std::string& script) {
        engine::InputScript steps = engine::ParseInputScript(script);
        // The script counts from application start, so its steps are shifted by the time already
        // passed.
        for (engine::InputScriptStep& step : steps.steps) step.time += app->time().realtime;
        engine::InputSystem::Of(*app).Play(std::move(steps));
    }
    void Tap(const std::string& target) {
        Play("0 tap " + target + "\n");
        app->RunFrames(3);
    }
    void OpenSettings() {
        Tap("HUD/Pause");
        // Gives the pause panel extra frames to appear before its settings button is tapped.
        app->RunFrames(10);
        Tap("Panels/PausePanel/Card/Settings");
    }
    // An object that cannot be found counts as not shown, which covers closed panels.
    static bool Shown(const std::string& path) {
        const engine::GameObject* object = engine::GameObject::Find(path);
        return object && object->activeInHierarchy();
    }
    // The panel may be closed, and closed objects cannot be found by name.
    static engine::Slider& SliderAt(int index) { return *Settings().audioSliders.at(index); }
    // Reached through the static instance, so it works while the panel is closed.
    static SettingManagment& Settings() { return *SettingManagment::ins.get(); }

    testing_support::TempDir data;
    std::unique_ptr<engine::Application> app;
};

TEST_F(PauseSettings, ControlSchemeButtonsStoreTheSchemeAndMoveTheTick) {
    Start();
    OpenSettings();
    ASSERT_TRUE(Shown("Panels/SettingsPanel"));
    EXPECT_FALSE(Shown("Panels/PausePanel")) << "settings take the pause panel's place";
    Tap(kCard + "Tilt");
    // The second tap on the same button proves that it selects the scheme instead of toggling it.
    Tap(kCard + "Tilt");
    EXPECT_EQ(PlayerPrefs::GetInt("control"), 1);
    EXPECT_TRUE(game::Motorcycle_Controller::instance.get()->isAccelerometer);
    EXPECT_TRUE(Shown(kCard + "Tilt/Tick"));
    EXPECT_FALSE(Shown(kCard + "Buttons/Tick"));
    Tap(kCard + "Buttons");
    EXPECT_EQ(PlayerPrefs::GetInt("control"), 0);
    EXPECT_FALSE(game::Motorcycle_Controller::instance.get()->isAccelerometer);
    EXPECT_TRUE(Shown(kCard + "Buttons/Tick"));
    EXPECT_FALSE(Shown(kCard + "Tilt/Tick"));

    Tap(kCard + "Back");
    EXPECT_FALSE(Shown("Panels/SettingsPanel"));
    EXPECT_TRUE(Shown("Panels/PausePanel"));
}

TEST_F(PauseSettings, QualityButtonsStoreTheLevelAndSwitchTheEngineWhilePaused) {
    struct Case {
        const char* button;
        int stored;
        int engineLevel;
    };
    // The stored number is the button's position and not the engine's level: Medium saves 1 but
    // runs at engine level 3.
    const Case cases[] = {{"Low", 0, 2}, {"Medium", 1, 3}, {"High", 2, 5}};
    Start();
    OpenSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Tap(kCard + c.button);
        EXPECT_EQ(PlayerPrefs::GetInt("qualityLevel"), c.stored);
        EXPECT_TRUE(Shown(kCard + c.button + "/Tick"));
        // The engine level is checked after a wait because the switch need not happen in the frame
        // of the tap. The game is paused meanwhile, so the wait must not depend on game time.
        app->RunFor(0.6);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.engineLevel);
    }
    // A level the panel does not offer is stored but changes nothing else.
    Settings().IncreaseQuality(3);
    app->RunFor(0.6);
    // The engine level and the tick are still those of High, the last case of the loop.
    EXPECT_EQ(PlayerPrefs::GetInt("qualityLevel"), 3);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 5);
    EXPECT_TRUE(Shown(kCard + "High/Tick"));
}

TEST_F(PauseSettings, StoredVolumesBeatTheSlidersDefaults) {
    struct Case {
        const char* what;
        std::optional<float> stored;  // none: absent
        float expected;
    };
    // A stored 0.0 means the player muted the sound and must not be mistaken for an absent key,
    // which gives full volume.
    const Case cases[] = {{"stored 0.0", 0.0f, 0.0f}, {"stored 0.35", 0.35f, 0.35f}, {"absent", std::nullopt, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start([&] {
            // The data folder still holds the previous case's volumes, and the absent case would
            // otherwise find them.
            PlayerPrefs::DeleteAll();
            if (c.stored) {
                PlayerPrefs::SetFloat("setSoundVolume", *c.stored);
                PlayerPrefs::SetFloat("setMusicVolume", *c.stored);
            }
        });
        // Index 1 is the sound slider and index 0 the music slider.
        EXPECT_FLOAT_EQ(SliderAt(1).value, c.expected);
        EXPECT_FLOAT_EQ(SliderAt(0).value, c.expected);
        EXPECT_FLOAT_EQ(engine::AudioListener::volume, c.expected);
        EXPECT_FLOAT_EQ(game::GameManager::instance.get()->gamePlayeAudio->volume, c.expected);
        // The default of -1 cannot be a volume, so it tells a missing key from a stored 0.
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("setSoundVolume", -1.0f), c.expected) << "the key exists from then on";
    }
}

TEST_F(PauseSettings, SettingsChosenInThePauseMenuSurviveARestart) {
    Start();
    OpenSettings();
    Tap(kCard + "Tilt");
    Tap(kCard + "Medium");
    // Drag the sound slider to a quarter and the music slider to its start.
    const engine::Vector2 sound = engine::TapPointOf(kCard + "SoundVolume");
    // Both points are taken before the drags are scripted, while the panel is open and its sliders
    // can be found.
    const engine::Vector2 music = engine::TapPointOf(kCard + "MusicVolume");
    // The second drag starts at 0.4 s, after the first has ended. Moving 90 left brings the sound
    // to about a quarter, while 400 left is meant to run past the slider's start, so the music
    // ends at exactly 0.
    Play(fmt::format("0 drag {} {} {} {} 0.2\n0.4 drag {} {} {} {} 0.2\n", sound.x, sound.y, sound.x - 90, sound.y,
                     music.x, music.y, music.x - 400, music.y));
    app->RunFor(0.8);
    const float soundVolume = PlayerPrefs::GetFloat("setSoundVolume", -1.0f);
    // The drag is measured in screen units, so the result is near a quarter, not exact. The later
    // checks compare with the stored value itself.
    EXPECT_NEAR(soundVolume, 0.25f, 0.03f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, soundVolume);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("setMusicVolume", -1.0f), 0.0f);

    // No seed this time: everything below must come from the data folder.
    Start();
    EXPECT_EQ(PlayerPrefs::GetInt("control"), 1);
    EXPECT_TRUE(game::Motorcycle_Controller::instance.get()->isAccelerometer);
    // Find does not return closed objects, so a null result here means the panel is closed. The
    // check on its parent shows that the path itself is still valid.
    EXPECT_TRUE(Shown("Panels") && engine::GameObject::Find("Panels/SettingsPanel") == nullptr)
        << "the settings panel stays closed";
    OpenSettings();
    EXPECT_TRUE(Shown(kCard + "Tilt/Tick"));
    EXPECT_TRUE(Shown(kCard + "Medium/Tick"));
    EXPECT_FLOAT_EQ(SliderAt(1).value, soundVolume);
    EXPECT_FLOAT_EQ(SliderAt(0).value, 0.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, soundVolume);
}

TEST_F(PauseSettings, TheSubscribeButtonPaysOnceAndIsThenClaimed) {
    Start();
    OpenSettings();
    Tap(kCard + "YouTube");
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1000);
    EXPECT_EQ(PlayerPrefs::GetInt("YouTubeClicked"), 1);
    EXPECT_TRUE(Shown("Panels/SettingsPanel/RewardGranted"));
    const auto* button = engine::GameObject::Find(kCard + "YouTube")->GetComponent<engine::Button>();
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(engine::GameObject::Find(kCard + "YouTube/Label")->GetComponent<engine::Text>()->text, "CLAIMED");
    // Calls the handler directly, past the disabled button, so the handler itself has to refuse a
    // second payment.
    Settings().YT();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 1000);
}

TEST_F(PauseSettings, ASocialPagePaysWhenThePlayerStayedAwayLongEnough) {
    struct Case {
        const char* button;
        double away;
        int coins;
        const char* key;
        const char* notice;  // the child of the no-reward notice shown, when no reward
    };
    // The limit is five seconds and includes its end: 4.9 pays nothing, 5.0 pays 1000.
    const Case cases[] = {{"Facebook", 4.9, 0, "FacebookClicked", "Facebook"},
                          {"Facebook", 5.0, 1000, "FacebookClicked", nullptr},
                          {"Twitter", 4.0, 0, "TwitterClicked", "Twitter"},
                          {"Twitter", 6.0, 1000, "TwitterClicked", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.away));
        // Clears the coins and the clicked key of the previous case, which would otherwise carry
        // over in the shared data folder.
        Start([] { PlayerPrefs::DeleteAll(); });
        OpenSettings();
        Tap(kCard + c.button);
        // Losing and regaining focus stands in for the player leaving for the page and coming
        // back; the time run in between is the time away.
        app->SetFocus(false);
        app->RunFor(c.away);
        app->SetFocus(true);
        // Gives the panel time after the return to pay or to show its notice.
        app->RunFor(0.6);
        EXPECT_EQ(PlayerPrefs::GetInt("Coins"), c.coins);
        // A visit that was too short must leave the key at 0, so that the player can try again.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.coins ? 1 : 0);
        EXPECT_EQ(Shown("Panels/SettingsPanel/RewardGranted"), c.coins != 0);
        if (c.notice) {
            EXPECT_TRUE(Shown(std::string("Panels/SettingsPanel/NoReward/Notice/") + c.notice));
        } else {
            EXPECT_FALSE(engine::GameObject::Find(kCard + c.button)->GetComponent<engine::Button>()->interactable);
        }
    }
}

}  // namespace
