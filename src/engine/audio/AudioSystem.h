#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/SilentVoices.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace engine {

class AudioClip;
class AudioDevice;
class AudioSource;
class AudioVoice;

// The application's audio: the sound card (or silent voices), the clip cache
// and the sources that exist. At the end of every frame it passes the
// listener's volume and pause to every source and moves silent voices on by the
// frame's (unscaled) time, so sounds advance and end on the game's clock.
class AudioSystem final : public System {
public:
    // The running application's audio system, added on first use. Headless
    // runs and machines without a sound card play silently.
    static AudioSystem& Get();

    explicit AudioSystem(bool silent);
    ~AudioSystem() override;

    // Nothing is heard and nothing is mixed: voices only keep time.
    bool silent() const { return device_ == nullptr; }

    // Cached by content path; throws AudioError naming the file.
    std::shared_ptr<AudioClip> Clip(const std::string& path);
    std::unique_ptr<AudioVoice> NewVoice();

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);

    void EndFrame() override;

private:
    std::shared_ptr<AudioDevice> device_;  // null when silent
    SilentVoices silentVoices_;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::vector<Ref<AudioSource>> sources_;
};

}  // namespace engine
