#include "engine/audio/AudioVoice.h"

#include <algorithm>

namespace engine {

namespace {
// OpenAL refuses a pitch of 0 or below.
constexpr float kMinimumPitch = 0.01f;
}  // namespace

AudioVoice::AudioVoice(std::unique_ptr<VoiceOutput> output) : output_(std::move(output)) {}

void AudioVoice::Start(const AudioClip& clip, bool listenerPaused) {
    output_->Play(clip);
    paused_ = false;
    heldByListener_ = false;
    FollowListener(listenerPaused);
}

void AudioVoice::Stop() {
    output_->Stop();
    paused_ = false;
    heldByListener_ = false;
}

void AudioVoice::Pause() {
    if (!playing()) return;
    paused_ = true;
    if (!heldByListener_) output_->Pause();
}

void AudioVoice::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (!heldByListener_ && output_->state() == State::Paused) output_->Resume();
}

void AudioVoice::FollowListener(bool listenerPaused) {
    if (listenerPaused == heldByListener_) return;
    if (listenerPaused) {
        if (output_->state() != State::Playing) return;
        output_->Pause();
        heldByListener_ = true;
    } else {
        heldByListener_ = false;
        if (!paused_ && output_->state() == State::Paused) output_->Resume();
    }
}

void AudioVoice::Set(float gain, float pitch, bool loop) {
    output_->Set(std::max(gain, 0.0f), std::max(pitch, kMinimumPitch), loop);
}

bool AudioVoice::playing() const {
    if (paused_) return false;
    const State s = output_->state();
    return s == State::Playing || (s == State::Paused && heldByListener_);
}

bool AudioVoice::finished() const {
    const State s = output_->state();
    return s == State::Stopped || s == State::Initial;
}

}  // namespace engine
