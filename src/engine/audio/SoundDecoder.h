#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine {

// 16-bit PCM, channels interleaved.
struct DecodedSound {
    int channels = 0;
    int frequency = 0;
    std::vector<std::int16_t> samples;

    int frames() const { return channels ? static_cast<int>(samples.size()) / channels : 0; }
};

// Decodes an OGG Vorbis (libvorbisfile) or WAV (SDL) file, mono or stereo.
// Throws AudioError naming the file as `shownAs` (its content path) and the problem.
DecodedSound DecodeSoundFile(const std::filesystem::path& file, const std::string& shownAs);
// OGG Vorbis bytes of any channel count. Throws AudioError saying what is wrong.
DecodedSound DecodeVorbis(std::span<const std::uint8_t> bytes);

}  // namespace engine
