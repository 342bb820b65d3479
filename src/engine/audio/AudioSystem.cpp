#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioError.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/OpenAlVoice.h"
#include "engine/audio/SoundCache.h"
#include "engine/core/Application.h"
#include "engine/core/ContentLibrary.h"

namespace engine {

AudioSystem& AudioSystem::Get() {
    Application& app = Application::current();
    if (auto* audio = app.GetSystem<AudioSystem>()) return *audio;
    return app.AddSystem(std::make_unique<AudioSystem>(app.options().headless));
}

AudioSystem::AudioSystem(bool silent) {
    if (silent) return;
    device_ = AudioDevice::OpenCard();
    if (!device_) spdlog::warn("audio: no sound device; playing silently");
}

// Clips and sources first: their OpenAL objects go before the device.
AudioSystem::~AudioSystem() {
    sources_.clear();
    clips_.clear();
}

std::shared_ptr<AudioClip> AudioSystem::Clip(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    const std::filesystem::path relative(path);
    if (relative.is_absolute() ||
        std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; }))
        throw AudioError("sound " + path + ": content paths are relative to the content folder");
    Application& app = Application::current();
    const DecodedSound sound =
        SoundCache(app.options().dataDir / "cache" / "sounds").Load(app.content().root() / relative, path);
    auto clip = std::make_shared<AudioClip>(path, sound, device_);
    clips_.emplace(path, clip);
    return clip;
}

std::unique_ptr<AudioVoice> AudioSystem::NewVoice() {
    if (!device_) return std::make_unique<AudioVoice>(silentVoices_.NewVoice());
    return std::make_unique<AudioVoice>(std::make_unique<OpenAlVoice>(device_));
}

void AudioSystem::Register(AudioSource& source) { sources_.emplace_back(&source); }

void AudioSystem::Unregister(AudioSource& source) {
    std::erase_if(sources_, [&](const Ref<AudioSource>& s) { return !s || s.get() == &source; });
}

void AudioSystem::EndFrame() {
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    for (auto& source : sources_) source->Refresh(AudioListener::volume, AudioListener::pause);
    if (!device_) silentVoices_.Advance(Application::current().time().unscaledDeltaTime);
}

}  // namespace engine
