#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>

namespace engine {

// The sound card through OpenAL, with its context.
class AudioDevice {
public:
    // Null when no sound card opens.
    static std::shared_ptr<AudioDevice> OpenCard();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    explicit AudioDevice(ALCdevice* device) : device_(device) {}

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
};

}  // namespace engine
