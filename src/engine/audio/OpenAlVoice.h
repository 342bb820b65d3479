#pragma once

#include <memory>

#include "engine/audio/VoiceOutput.h"

namespace engine {

class AudioDevice;

// One OpenAL source without position (the game's sounds are not placed in
// space). Quiet, and ended, when OpenAL has no source left or the device is gone.
class OpenAlVoice final : public VoiceOutput {
public:
    explicit OpenAlVoice(const std::shared_ptr<AudioDevice>& device);
    ~OpenAlVoice() override;
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;

    void Play(const AudioClip& clip) override;
    void Stop() override;
    void Pause() override;
    void Resume() override;
    void Set(float gain, float pitch, bool loop) override;
    State state() const override;

private:
    unsigned int source_ = 0;
    std::weak_ptr<AudioDevice> device_;
};

}  // namespace engine
