#pragma once

namespace engine {

class AudioClip;

// Where a voice sounds: an OpenAL source on the sound card, or a playhead on
// the game's clock when nobody listens. AudioVoice keeps the pause rules on top.
class VoiceOutput {
public:
    enum class State { Initial, Playing, Paused, Stopped };

    virtual ~VoiceOutput() = default;
    // Plays `clip` from its start.
    virtual void Play(const AudioClip& clip) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    // Goes on from where Pause held it.
    virtual void Resume() = 0;
    virtual void Set(float gain, float pitch, bool loop) = 0;
    virtual State state() const = 0;
};

}  // namespace engine
