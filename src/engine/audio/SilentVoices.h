#pragma once

#include <memory>
#include <vector>

#include "engine/audio/VoiceOutput.h"

namespace engine {

// Voices nobody hears (headless runs, machines without a sound card): each is
// a playhead the audio system moves on by the frame's time times its pitch, so
// sounds still play, advance and end on the game's clock without mixing anything.
class SilentVoices {
public:
    std::unique_ptr<VoiceOutput> NewVoice();
    // Moves every playing voice on by `seconds` of the game's unscaled time.
    void Advance(double seconds);

    struct Playhead {
        VoiceOutput::State state = VoiceOutput::State::Initial;
        double position = 0.0;  // seconds into the clip
        double length = 0.0;
        float pitch = 1.0f;
        bool loop = false;
    };

private:
    std::vector<std::weak_ptr<Playhead>> playheads_;
};

}  // namespace engine
