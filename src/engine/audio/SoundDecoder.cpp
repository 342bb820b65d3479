#include "engine/audio/SoundDecoder.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include <vorbis/vorbisfile.h>

#include "engine/audio/AudioError.h"

namespace engine {

namespace {

// DecodeSoundFile puts the file's name in front.
[[noreturn]] void fail(const std::string& problem) { throw AudioError(problem); }

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) fail("cannot open the file");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// libvorbisfile reads the bytes through these.
struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto& memory = *static_cast<MemoryFile*>(source);
    const std::size_t taken = std::min(size * count, memory.bytes.size() - memory.at);
    std::memcpy(out, memory.bytes.data() + memory.at, taken);
    memory.at += taken;
    return size ? taken / size : 0;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& memory = *static_cast<MemoryFile*>(source);
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(memory.at)
                                                  : static_cast<ogg_int64_t>(memory.bytes.size());
    if (offset < -base || offset > static_cast<ogg_int64_t>(memory.bytes.size()) - base) return -1;
    memory.at = static_cast<std::size_t>(base + offset);
    return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->at); }

constexpr ov_callbacks kMemoryCallbacks{ReadMemory, SeekMemory, nullptr, TellMemory};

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
    MemoryFile memory{bytes};
    OggVorbis_File file;
    if (ov_open_callbacks(&memory, &file, nullptr, 0, kMemoryCallbacks) != 0) fail("not a readable OGG Vorbis file");
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> owned(&file, &ov_clear);
    const vorbis_info* first = ov_info(&file, -1);
    DecodedSound sound{first->channels, static_cast<int>(first->rate), {}};
    char buffer[8192];
    int section = 0;
    while (const long got =
               ov_read(&file, buffer, sizeof buffer, std::endian::native == std::endian::big, 2, 1, &section)) {
        if (got < 0) fail("damaged OGG Vorbis data");
        const vorbis_info* info = ov_info(&file, section);
        if (info->channels != sound.channels || info->rate != first->rate) fail("streams of different formats chained");
        const std::size_t start = sound.samples.size(), count = static_cast<std::size_t>(got) / sizeof(std::int16_t);
        sound.samples.resize(start + count);
        std::memcpy(sound.samples.data() + start, buffer, count * sizeof(std::int16_t));
    }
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
