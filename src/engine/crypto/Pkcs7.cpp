#include "engine/crypto/Pkcs7.h"

#include <algorithm>

#include "engine/crypto/CryptoError.h"

namespace engine::crypto {
namespace {

void requireBlockSize(std::size_t blockSize) {
    if (blockSize < 1 || blockSize > 255) throw CryptoError("PKCS#7 block size must be 1 to 255 bytes");
}

}  // namespace

Bytes pkcs7Pad(ByteView data, std::size_t blockSize) {
    requireBlockSize(blockSize);
    const std::size_t count = blockSize - data.size() % blockSize;
    Bytes padded(data.begin(), data.end());
    padded.insert(padded.end(), count, static_cast<std::uint8_t>(count));
    return padded;
}

Bytes pkcs7Unpad(ByteView data, std::size_t blockSize) {
    requireBlockSize(blockSize);
    if (data.empty() || data.size() % blockSize != 0) throw CryptoError("padded data must be one or more whole blocks");
    const std::size_t count = data.back();
    const bool valid = count >= 1 && count <= blockSize &&
                       std::all_of(data.end() - static_cast<std::ptrdiff_t>(count), data.end(),
                                   [count](std::uint8_t b) { return b == count; });
    if (!valid) throw CryptoError("bad padding (wrong key or damaged data)");
    return {data.begin(), data.end() - static_cast<std::ptrdiff_t>(count)};
}

}  // namespace engine::crypto
