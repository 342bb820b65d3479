#include "engine/audio/SoundCache.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>

#include <unistd.h>

#include <spdlog/spdlog.h>

namespace engine {

namespace {

constexpr char kMagic[8] = {'S', 'B', 'P', 'C', 'M', '1', 0, 0};

// What a cached sound was decoded from.
struct Source {
    std::string path;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds of the file clock

    bool operator==(const Source&) const = default;
};

std::optional<Source> Describe(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    const auto modified = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    return Source{std::filesystem::absolute(file).lexically_normal().string(), size,
                  std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count()};
}

template <class T>
void Put(std::ostream& out, const T& value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
bool Take(std::istream& in, T& value) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof value));
}

std::optional<DecodedSound> Read(const std::filesystem::path& entry, const Source& source) {
    std::ifstream in(entry, std::ios::binary);
    char magic[sizeof kMagic];
    std::uint32_t pathLength = 0;
    if (!in.read(magic, sizeof magic) || !std::equal(magic, magic + sizeof magic, kMagic) || !Take(in, pathLength) ||
        pathLength != source.path.size())
        return std::nullopt;
    Source cached;
    cached.path.resize(pathLength);
    DecodedSound sound;
    std::uint64_t samples = 0;
    if (!in.read(cached.path.data(), pathLength) || !Take(in, cached.size) || !Take(in, cached.modified) ||
        cached != source || !Take(in, sound.channels) || !Take(in, sound.frequency) || !Take(in, samples) ||
        sound.channels < 1 || sound.channels > 2 || sound.frequency <= 0)
        return std::nullopt;
    // A sample count past the file's end is a damaged entry, not an allocation to attempt.
    std::error_code error;
    const auto bytes = std::filesystem::file_size(entry, error);
    if (error || samples * sizeof(std::int16_t) > bytes) return std::nullopt;
    sound.samples.resize(samples);
    if (!in.read(reinterpret_cast<char*>(sound.samples.data()), static_cast<std::streamsize>(samples * 2)))
        return std::nullopt;
    return sound;
}

// Written to a file of its own first, so another run never reads half an entry.
void Write(const std::filesystem::path& entry, const Source& source, const DecodedSound& sound) {
    std::error_code error;
    std::filesystem::create_directories(entry.parent_path(), error);
    const auto partial = entry.string() + "." + std::to_string(getpid());
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(kMagic, sizeof kMagic);
        Put(out, static_cast<std::uint32_t>(source.path.size()));
        out.write(source.path.data(), static_cast<std::streamsize>(source.path.size()));
        Put(out, source.size);
        Put(out, source.modified);
        Put(out, sound.channels);
        Put(out, sound.frequency);
        Put(out, static_cast<std::uint64_t>(sound.samples.size()));
        out.write(reinterpret_cast<const char*>(sound.samples.data()),
                  static_cast<std::streamsize>(sound.samples.size() * sizeof(sound.samples[0])));
        if (out.flush()) {
            out.close();
            std::filesystem::rename(partial, entry, error);
            if (!error) return;
        }
    }
    std::filesystem::remove(partial, error);
    spdlog::debug("sound cache: cannot write {}", entry.string());
}

}  // namespace

DecodedSound SoundCache::Load(const std::filesystem::path& file, const std::string& shownAs) const {
    const auto source = Describe(file);
    if (!source) return DecodeSoundFile(file, shownAs);  // it names the missing file
    const auto entry = folder_ / (std::to_string(std::hash<std::string>{}(source->path)) + ".pcm");
    if (auto cached = Read(entry, *source)) return std::move(*cached);
    DecodedSound sound = DecodeSoundFile(file, shownAs);
    Write(entry, *source, sound);
    return sound;
}

}  // namespace engine
