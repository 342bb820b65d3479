#include "engine/audio/OpenAlVoice.h"

#include <AL/al.h>

#include <spdlog/spdlog.h>

#include "engine/audio/AudioClip.h"

namespace engine {

OpenAlVoice::OpenAlVoice(const std::shared_ptr<AudioDevice>& device) : device_(device) {
    alGetError();
    alGenSources(1, &source_);
    if (alGetError() != AL_NO_ERROR) {
        spdlog::warn("audio: out of OpenAL sources; a sound stays silent");
        device_.reset();
        return;
    }
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source_, AL_POSITION, 0, 0, 0);
}

OpenAlVoice::~OpenAlVoice() {
    if (device_.expired()) return;
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
}

void OpenAlVoice::Play(const AudioClip& clip) {
    if (device_.expired()) return;
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip.buffer()));
    alSourcePlay(source_);
}

void OpenAlVoice::Stop() {
    if (!device_.expired()) alSourceStop(source_);
}

void OpenAlVoice::Pause() {
    if (!device_.expired()) alSourcePause(source_);
}

void OpenAlVoice::Resume() {
    if (!device_.expired()) alSourcePlay(source_);
}

void OpenAlVoice::Set(float gain, float pitch, bool loop) {
    if (device_.expired()) return;
    alSourcef(source_, AL_GAIN, gain);
    alSourcef(source_, AL_PITCH, pitch);
    alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

VoiceOutput::State OpenAlVoice::state() const {
    ALint s = AL_STOPPED;
    if (!device_.expired()) alGetSourcei(source_, AL_SOURCE_STATE, &s);
    switch (s) {
        case AL_INITIAL: return State::Initial;
        case AL_PLAYING: return State::Playing;
        case AL_PAUSED: return State::Paused;
        default: return State::Stopped;
    }
}

}  // namespace engine
