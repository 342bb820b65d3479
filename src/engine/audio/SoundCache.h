#pragma once

#include <filesystem>
#include <string>

#include "engine/audio/SoundDecoder.h"

namespace engine {

// Decoded sounds kept in a folder of the data folder, so a run decodes a clip
// only when its file is new or changed (its path, size and time must match).
// A cache that cannot be read or written is passed by: the file is decoded.
class SoundCache {
public:
    explicit SoundCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // As DecodeSoundFile (the same errors), from the cache when it holds this version of the file.
    DecodedSound Load(const std::filesystem::path& file, const std::string& shownAs) const;

private:
    std::filesystem::path folder_;
};

}  // namespace engine
