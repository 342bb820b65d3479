#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioError.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// A silent mono 16-bit WAV of an exact length, so end times are known to the sample.
void WriteWav(const std::filesystem::path& file, float seconds, int rate = 22050) {
    const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    const std::uint32_t dataBytes = frames * 2;
    auto u32 = [](std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    u32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);  // PCM
    u16(out, 1);  // mono
    u32(out, static_cast<std::uint32_t>(rate));
    u32(out, static_cast<std::uint32_t>(rate) * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, dataBytes);
    const std::vector<char> silence(dataBytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

class Audio : public ::testing::Test {
protected:
    Audio() {
        WriteWav(content.path() / "sounds/half.wav", 0.5f);
        app = std::make_unique<testing_support::TestApp>(content.path());
    }
    AudioSource* Source(const std::string& name = "Speaker") {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->clip = AudioClip::Load("sounds/half.wav");
        return source;
    }
    void Run(double seconds) { (**app).RunFor(seconds); }

    testing_support::TempDir content;
    std::unique_ptr<testing_support::TestApp> app;
};

TEST_F(Audio, HeadlessRunsOpenNoSoundDevice) { EXPECT_TRUE(AudioSystem::Get().silent()); }

TEST_F(Audio, AWindowedRunStartsWithOrWithoutASoundCard) {
    AudioSystem audio(/*silent=*/false);  // plays silently where no card opens
    EXPECT_NE(audio.NewVoice(), nullptr);
}

TEST_F(Audio, ClipKnowsItsLengthAndIsCachedByPath) {
    auto clip = AudioClip::Load("sounds/half.wav");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(AudioClip::Load("sounds/half.wav"), clip);
}

TEST_F(Audio, ANonLoopingClipPlaysForItsLengthThenStopsByItself) {
    AudioSource* source = Source();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Run(0.45);
    EXPECT_TRUE(source->isPlaying());
    Run(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, ALoopingClipKeepsPlayingUntilStopped) {
    AudioSource* source = Source();
    source->loop = true;
    source->Play();
    Run(1.6);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, PauseHoldsThePlaceAndUnPauseGoesOnFromIt) {
    AudioSource* source = Source();
    source->Play();
    Run(0.3);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Run(1.0);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    Run(0.15);
    EXPECT_TRUE(source->isPlaying());
    Run(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, ListenerPauseHoldsEverySourceExceptThoseThatIgnoreIt) {
    AudioSource* held = Source("Held");
    AudioSource* free = Source("Free");
    free->ignoreListenerPause = true;
    held->Play();
    free->Play();
    Run(0.2);
    AudioListener::pause = true;
    Run(1.0);
    EXPECT_TRUE(held->isPlaying()) << "a held source still counts as playing";
    EXPECT_FALSE(free->isPlaying());

    AudioListener::pause = false;
    Run(0.25);
    EXPECT_TRUE(held->isPlaying());
    Run(0.1);
    EXPECT_FALSE(held->isPlaying());
}

TEST_F(Audio, ListenerResumeDoesNotLiftTheSourcesOwnPause) {
    AudioSource* source = Source();
    source->Play();
    AudioListener::pause = true;
    Run(0.1);
    source->Pause();
    AudioListener::pause = false;
    Run(1.0);
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(Audio, PlayingWhileTheListenerIsPausedWaitsForTheResume) {
    AudioListener::pause = true;
    AudioSource* source = Source();
    source->Play();
    Run(1.0);
    AudioListener::pause = false;
    Run(0.45);
    EXPECT_TRUE(source->isPlaying());
}

struct PitchCase {
    const char* name;
    float pitch;
    double stillPlayingAt, stoppedBy;
};

class AudioPitch : public Audio, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(AudioPitch, PitchScalesHowLongTheClipPlays) {
    AudioSource* source = Source();
    source->pitch = GetParam().pitch;
    source->Play();
    Run(GetParam().stillPlayingAt);
    EXPECT_TRUE(source->isPlaying());
    Run(GetParam().stoppedBy - GetParam().stillPlayingAt);
    EXPECT_FALSE(source->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioPitch,
                         ::testing::Values(PitchCase{"Double", 2.0f, 0.2, 0.3}, PitchCase{"Half", 0.5f, 0.9, 1.1},
                                           PitchCase{"Faster", 1.25f, 0.35, 0.45}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Audio, PitchChangedWhilePlayingTakesEffect) {
    AudioSource* source = Source();
    source->Play();
    Run(0.1);
    source->pitch = 4.0f;  // the remaining 0.4 s of clip now take 0.1 s
    Run(0.15);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, DisablingOrDeactivatingStopsTheSource) {
    AudioSource* source = Source();
    source->loop = true;
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();  // refused while inactive, with a warning
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, PlayAndStopAreCallableByName) {
    AudioSource* source = Source();
    ASSERT_TRUE(CallMethod(*source, "Play"));
    EXPECT_TRUE(source->isPlaying());
    ASSERT_TRUE(CallMethod(*source, "Pause"));
    EXPECT_FALSE(source->isPlaying());
    ASSERT_TRUE(CallMethod(*source, "UnPause"));
    EXPECT_TRUE(source->isPlaying());
    ASSERT_TRUE(CallMethod(*source, "Stop"));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, OneShotsPlayOverTheClipAndEndWithoutDisturbingIt) {
    AudioSource* source = Source();
    source->loop = true;
    source->Play();
    source->PlayOneShot(AudioClip::Load("sounds/half.wav"), 0.5f);
    Run(1.0);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(Audio, MissingOrBrokenSoundFilesAreClearErrors) {
    try {
        AudioClip::Load("sounds/missing.ogg");
        FAIL() << "no error";
    } catch (const AudioError& e) {
        EXPECT_NE(std::string(e.what()).find("sound sounds/missing.ogg: no such file"), std::string::npos) << e.what();
    }
    content.Write("sounds/broken.ogg", "this is not vorbis");
    EXPECT_THROW(AudioClip::Load("sounds/broken.ogg"), AudioError);
    content.Write("sounds/notes.txt", "text");
    EXPECT_THROW(AudioClip::Load("sounds/notes.txt"), AudioError);
    EXPECT_THROW(AudioClip::Load("../outside.ogg"), AudioError);
}

// A run keeps what it decoded in the data folder for the next one; a changed file or a damaged
// entry is decoded again, never served stale.
TEST_F(Audio, DecodedClipsAreCachedInTheDataFolderUntilTheirFileChanges) {
    testing_support::TempDir data;
    auto lengthInARun = [&] {
        app.reset();
        AppOptions options;
        options.contentDir = content.path();
        options.dataDir = data.path();
        Application run(options);
        return AudioClip::Load("sounds/half.wav")->length();
    };
    EXPECT_FLOAT_EQ(lengthInARun(), 0.5f);
    const auto cache = data.path() / "cache/sounds";
    ASSERT_TRUE(std::filesystem::is_directory(cache));
    ASSERT_FALSE(std::filesystem::is_empty(cache));
    WriteWav(content.path() / "sounds/half.wav", 0.25f);
    EXPECT_NEAR(lengthInARun(), 0.25f, 1e-3f);
    for (const auto& entry : std::filesystem::directory_iterator(cache))
        std::ofstream(entry.path(), std::ios::trunc) << "SBPCM1 damaged";
    EXPECT_NEAR(lengthInARun(), 0.25f, 1e-3f);
}

TEST_F(Audio, DamagedOggHeadersAreErrorsNotCrashes) {
    // Its comment header claims more comments and longer ones than it holds.
    std::filesystem::copy_file(FUZZ_FINDINGS_DIR "/fuzz_ogg_decode/comment-length-past-the-packet.ogg",
                               content.path() / "sounds/damaged.ogg");
    EXPECT_THROW(AudioClip::Load("sounds/damaged.ogg"), AudioError);
}

class AudioContent : public ::testing::Test {
protected:
    void Load(const std::string& sceneJson) {
        dir.Write("scenes/Test.json", sceneJson);
        WriteWav(dir.path() / "sounds/half.wav", 0.5f);
        app = std::make_unique<testing_support::TestApp>(dir.path());
        (**app).scenes().LoadNow("Test");
    }
    testing_support::TempDir dir;
    std::unique_ptr<testing_support::TestApp> app;
};

TEST_F(AudioContent, SourcesLoadFromContentAndPlayOnAwake) {
    Load(R"({"objects": [{"name": "Music", "components": [{"type": "AudioSource", "clip": "sounds/half.wav",
        "volume": 0.6, "pitch": 1.5, "loop": true, "mute": false, "ignoreListenerPause": true,
        "ignoreListenerVolume": true}]},
        {"name": "Quiet", "components": [{"type": "AudioSource", "clip": "sounds/half.wav", "playOnAwake": false}]},
        {"name": "Ears", "components": [{"type": "AudioListener"}]}]})");
    auto* music = GameObject::Find("Music")->GetComponent<AudioSource>();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume, 0.6f);
    EXPECT_TRUE(music->loop);
    EXPECT_TRUE(music->ignoreListenerPause);
    EXPECT_FALSE(GameObject::Find("Quiet")->GetComponent<AudioSource>()->isPlaying());
}

TEST_F(AudioContent, AMissingClipInContentIsALoadErrorNamingTheField) {
    try {
        Load(R"({"objects": [{"name": "Horn", "components": [{"type": "AudioSource", "clip": "sounds/horn.ogg"}]}]})");
        FAIL() << "no error";
    } catch (const ContentError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("scenes/Test.json: Horn: AudioSource.clip"), std::string::npos) << message;
        EXPECT_NE(message.find("AudioSource.clip: sound sounds/horn.ogg: no such file"), std::string::npos) << message;
    }
}

TEST(ShippedSounds, EveryClipTheGameNamesDecodes) {
    testing_support::TestApp app(testing_support::RepoContent());
    for (const char* name : {"engine_loop", "idle", "rev", "crash", "bone_crack", "crowd", "click", "coin",
                             "checkpoint", "fireworks", "music"}) {
        SCOPED_TRACE(name);
        auto clip = AudioClip::Load(std::string("sounds/") + name + ".ogg");
        EXPECT_GT(clip->length(), 0.02f);
        EXPECT_LT(clip->length(), 10.0f);
    }
}

}  // namespace
