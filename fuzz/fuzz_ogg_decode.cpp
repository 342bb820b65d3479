// Sounds are OGG Vorbis files of the content: decoding never crashes, and what decodes is whole frames.
#include <cstdlib>

#include "engine/audio/AudioError.h"
#include "engine/audio/SoundDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::DecodedSound sound;
    try {
        sound = engine::DecodeVorbis({data, size});
    } catch (const engine::AudioError&) {
        return 0;
    }
    if (sound.channels <= 0 || sound.samples.size() % static_cast<std::size_t>(sound.channels) != 0) std::abort();
    return 0;
}
