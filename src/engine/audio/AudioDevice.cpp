#include "engine/audio/AudioDevice.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/audio/AudioError.h"

namespace engine {

namespace {
// Nobody hears the silent device; it mixes only so that voices advance and end
// on time, and its lowest rate keeps that cheap in headless runs.
constexpr ALCint kLoopbackRate = 8000;
constexpr ALCint kLoopbackChannels = 2;
}  // namespace

AudioDevice::AudioDevice(ALCdevice* device, LPALCRENDERSAMPLESSOFT render) : device_(device), render_(render) {}

std::shared_ptr<AudioDevice> AudioDevice::Open(bool silent) {
    if (!silent) {
        if (ALCdevice* card = alcOpenDevice(nullptr)) {
            std::shared_ptr<AudioDevice> device(new AudioDevice(card, nullptr));
            device->context_ = alcCreateContext(card, nullptr);
            if (device->context_ && alcMakeContextCurrent(device->context_)) {
                spdlog::info("audio: playing on {}", alcGetString(card, ALC_DEVICE_SPECIFIER));
                return device;
            }
        }
        spdlog::warn("audio: no sound device; playing silently");
    }
    return OpenLoopback();
}

std::shared_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        throw AudioError("audio: OpenAL has no loopback device (ALC_SOFT_loopback)");
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* loop = open ? open(nullptr) : nullptr;
    if (!loop || !render) throw AudioError("audio: cannot open OpenAL's loopback device");
    std::shared_ptr<AudioDevice> device(new AudioDevice(loop, render));
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                 ALC_FREQUENCY, kLoopbackRate, 0};
    device->context_ = alcCreateContext(loop, attributes);
    if (!device->context_ || !alcMakeContextCurrent(device->context_))
        throw AudioError("audio: cannot create a context on the loopback device");
    return device;
}

AudioDevice::~AudioDevice() {
    if (context_) {
        if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    alcCloseDevice(device_);
}

void AudioDevice::Advance(double seconds) {
    if (!render_ || seconds <= 0) return;
    unrenderedFrames_ += seconds * kLoopbackRate;
    const auto frames = static_cast<ALCsizei>(std::floor(unrenderedFrames_));
    if (frames == 0) return;
    unrenderedFrames_ -= frames;
    scratch_.resize(static_cast<size_t>(frames) * kLoopbackChannels);
    render_(device_, scratch_.data(), frames);
}

}  // namespace engine
