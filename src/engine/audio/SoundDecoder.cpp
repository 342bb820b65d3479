#include "engine/audio/SoundDecoder.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/audio/AudioError.h"

// The implementation lives in libstb.
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {

namespace {

// DecodeSoundFile puts the file's name in front.
[[noreturn]] void fail(const std::string& problem) { throw AudioError(problem); }

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) fail("cannot open the file");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

DecodedSound DecodeWav(const std::filesystem::path& file) {
    SDL_AudioSpec wav;
    Uint8* raw = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &wav, &raw, &bytes)) fail(std::string("not a readable WAV file: ") + SDL_GetError());
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(raw, &SDL_FreeWAV);
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, wav.channels, wav.freq) < 0)
        fail(std::string("unsupported sample format: ") + SDL_GetError());
    std::vector<Uint8> buffer(static_cast<size_t>(bytes) * std::max(convert.len_mult, 1));
    std::memcpy(buffer.data(), raw, bytes);
    convert.buf = buffer.data();
    convert.len = static_cast<int>(bytes);
    if (convert.needed && SDL_ConvertAudio(&convert) < 0) fail(std::string("cannot convert: ") + SDL_GetError());
    const int converted = convert.needed ? convert.len_cvt : static_cast<int>(bytes);
    DecodedSound sound{wav.channels, wav.freq, {}};
    sound.samples.resize(static_cast<size_t>(converted) / sizeof(std::int16_t));
    std::memcpy(sound.samples.data(), buffer.data(), sound.samples.size() * sizeof(std::int16_t));
    return sound;
}

}  // namespace

DecodedSound DecodeVorbis(std::span<const std::uint8_t> bytes) {
    int channels = 0, frequency = 0;
    short* raw = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &frequency, &raw);
    const std::unique_ptr<short, decltype(&std::free)> owned(raw, &std::free);
    if (frames < 0 || !raw) fail("not a readable OGG Vorbis file");
    DecodedSound sound{channels, frequency, {}};
    sound.samples.assign(raw, raw + static_cast<size_t>(frames) * channels);
    return sound;
}

DecodedSound DecodeSoundFile(const std::filesystem::path& file, const std::string& shownAs) {
    try {
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) fail("no such file");
        const std::string extension = file.extension().string();
        DecodedSound sound;
        if (extension == ".ogg")
            sound = DecodeVorbis(ReadBytes(file));
        else if (extension == ".wav")
            sound = DecodeWav(file);
        else
            fail("unknown sound format (use .ogg or .wav)");
        if (sound.channels < 1 || sound.channels > 2)
            fail(std::to_string(sound.channels) + " channels (use mono or stereo)");
        return sound;
    } catch (const AudioError& e) {
        throw AudioError("sound " + shownAs + ": " + e.what());
    }
}

}  // namespace engine
