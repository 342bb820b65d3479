#pragma once

#include <memory>

#include "engine/audio/VoiceOutput.h"

namespace engine {

class AudioClip;

// One sound playing one clip on an output (the card, or the game's clock when
// nobody listens). It keeps apart a pause asked by its owner and a pause
// imposed by the listener, so lifting one never lifts the other.
class AudioVoice {
public:
    explicit AudioVoice(std::unique_ptr<VoiceOutput> output);

    // Plays `clip` from its start, held at once when the listener is paused.
    void Start(const AudioClip& clip, bool listenerPaused);
    void Stop();
    void Pause();
    void UnPause();
    // Holds or releases the voice as the listener pauses and resumes.
    void FollowListener(bool listenerPaused);
    void Set(float gain, float pitch, bool loop);

    // Sounding, or held only by the listener.
    bool playing() const;
    bool paused() const { return paused_; }
    bool finished() const;

private:
    using State = VoiceOutput::State;

    std::unique_ptr<VoiceOutput> output_;
    bool paused_ = false;  // by its owner
    bool heldByListener_ = false;
};

}  // namespace engine
