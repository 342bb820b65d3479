#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

// Rijndael with a 256-bit block (twice the AES block, which no maintained library offers) and a
// 128, 192 or 256-bit key. One block at a time; modes of operation live elsewhere.
class Rijndael256 {
public:
    static constexpr std::size_t kBlockSize = 32;
    using Block = std::array<std::uint8_t, kBlockSize>;

    // Throws CryptoError unless the key is 16, 24 or 32 bytes long.
    explicit Rijndael256(ByteView key);

    Block encryptBlock(const Block& plain) const;
    Block decryptBlock(const Block& encrypted) const;

private:
    // The round count follows the larger of block and key, so the 256-bit block always needs 14.
    static constexpr std::size_t kRounds = 14;

    const std::uint8_t* roundKey(std::size_t round) const { return schedule_.data() + round * kBlockSize; }

    std::array<std::uint8_t, (kRounds + 1) * kBlockSize> schedule_{};
};

}  // namespace engine::crypto
