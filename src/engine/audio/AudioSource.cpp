#include "engine/audio/AudioSource.h"

#include <spdlog/spdlog.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioError.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Application.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/ReflectionBuilder.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource, Component) {
    t.field("clip", &AudioSource::clip);
    t.field("volume", &AudioSource::volume);
    t.field("pitch", &AudioSource::pitch);
    t.field("loop", &AudioSource::loop);
    t.field("playOnAwake", &AudioSource::playOnAwake);
    t.field("mute", &AudioSource::mute);
    t.field("ignoreListenerPause", &AudioSource::ignoreListenerPause);
    t.field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume);
    t.method("Play", &AudioSource::Play);
    t.method("Stop", &AudioSource::Stop);
    t.method("Pause", &AudioSource::Pause);
    t.method("UnPause", &AudioSource::UnPause);
}

void FieldTraits<std::shared_ptr<AudioClip>>::load(std::shared_ptr<AudioClip>& out, const nlohmann::json& j,
                                                   LoadContext&) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) throw FieldError("expected the path of a sound, got " + detail::describe(j));
    try {
        out = AudioClip::Load(j.get<std::string>());
    } catch (const AudioError& e) {
        throw FieldError(e.what());
    }
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Awake() {
    AudioSystem::Get().Register(*this);
    registered_ = true;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    voice_.reset();
    oneShots_.clear();
    if (auto* audio = Application::current().GetSystem<AudioSystem>(); audio && registered_) audio->Unregister(*this);
}

bool AudioSource::CanPlay(const std::shared_ptr<AudioClip>& what) const {
    if (!what) {
        spdlog::warn("AudioSource on '{}' has no clip to play", ObjectPath(*gameObject()));
        return false;
    }
    if (!isActiveAndEnabled()) {
        spdlog::warn("AudioSource on '{}' cannot play while it is disabled or inactive", ObjectPath(*gameObject()));
        return false;
    }
    return true;
}

float AudioSource::Gain(float listenerVolume, float scale) const {
    if (mute) return 0.0f;
    return volume * scale * (ignoreListenerVolume ? 1.0f : listenerVolume);
}

bool AudioSource::HeldByListener() const { return AudioListener::pause && !ignoreListenerPause; }

void AudioSource::Play() {
    if (!CanPlay(clip)) return;
    if (!voice_) voice_ = AudioSystem::Get().NewVoice();
    voice_->Set(Gain(AudioListener::volume, 1.0f), pitch, loop);
    voice_->Start(*clip, HeldByListener());
}

void AudioSource::Stop() {
    if (voice_) voice_->Stop();
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (voice_) voice_->Pause();
    for (auto& shot : oneShots_) shot.voice->Pause();
}

void AudioSource::UnPause() {
    if (voice_) voice_->UnPause();
    for (auto& shot : oneShots_) shot.voice->UnPause();
}

bool AudioSource::isPlaying() const { return voice_ && voice_->playing(); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!CanPlay(oneShot)) return;
    auto voice = AudioSystem::Get().NewVoice();
    voice->Set(Gain(AudioListener::volume, volumeScale), pitch, false);
    voice->Start(*oneShot, HeldByListener());
    oneShots_.push_back({std::move(voice), oneShot, volumeScale});
}

void AudioSource::Refresh(float listenerVolume, bool listenerPause) {
    const bool held = listenerPause && !ignoreListenerPause;
    if (voice_) {
        voice_->Set(Gain(listenerVolume, 1.0f), pitch, loop);
        voice_->FollowListener(held);
    }
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.voice->finished(); });
    for (auto& shot : oneShots_) {
        shot.voice->Set(Gain(listenerVolume, shot.volumeScale), pitch, false);
        shot.voice->FollowListener(held);
    }
}

}  // namespace engine
