#include "engine/audio/SilentVoices.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

using State = VoiceOutput::State;

class SilentVoice final : public VoiceOutput {
public:
    explicit SilentVoice(std::shared_ptr<SilentVoices::Playhead> playhead) : playhead_(std::move(playhead)) {}

    void Play(const AudioClip& clip) override {
        playhead_->length = clip.length();
        playhead_->position = 0.0;
        // An empty clip ends at once, as a source with no samples does.
        playhead_->state = playhead_->length > 0.0 ? State::Playing : State::Stopped;
    }
    void Stop() override { playhead_->state = State::Stopped; }
    void Pause() override {
        if (playhead_->state == State::Playing) playhead_->state = State::Paused;
    }
    void Resume() override {
        if (playhead_->state == State::Paused) playhead_->state = State::Playing;
    }
    void Set(float, float pitch, bool loop) override {
        playhead_->pitch = pitch;
        playhead_->loop = loop;
    }
    State state() const override { return playhead_->state; }

private:
    std::shared_ptr<SilentVoices::Playhead> playhead_;
};

}  // namespace

std::unique_ptr<VoiceOutput> SilentVoices::NewVoice() {
    auto playhead = std::make_shared<Playhead>();
    playheads_.push_back(playhead);
    return std::make_unique<SilentVoice>(std::move(playhead));
}

void SilentVoices::Advance(double seconds) {
    std::erase_if(playheads_, [](const std::weak_ptr<Playhead>& p) { return p.expired(); });
    for (const auto& weak : playheads_) {
        const auto p = weak.lock();
        if (p->state != State::Playing) continue;
        p->position += seconds * p->pitch;
        if (p->position < p->length) continue;
        if (p->loop)
            p->position = std::fmod(p->position, p->length);
        else
            p->state = State::Stopped;
    }
}

}  // namespace engine
