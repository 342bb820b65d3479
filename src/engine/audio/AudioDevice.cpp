#include "engine/audio/AudioDevice.h"

#include <spdlog/spdlog.h>

namespace engine {

std::shared_ptr<AudioDevice> AudioDevice::OpenCard() {
    ALCdevice* card = alcOpenDevice(nullptr);
    if (!card) return nullptr;
    std::shared_ptr<AudioDevice> device(new AudioDevice(card));
    device->context_ = alcCreateContext(card, nullptr);
    if (!device->context_ || !alcMakeContextCurrent(device->context_)) return nullptr;
    spdlog::info("audio: playing on {}", alcGetString(card, ALC_DEVICE_SPECIFIER));
    return device;
}

AudioDevice::~AudioDevice() {
    if (context_) {
        if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    alcCloseDevice(device_);
}

}  // namespace engine
