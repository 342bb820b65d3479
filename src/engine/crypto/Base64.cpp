#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

#include "engine/crypto/CryptoError.h"

namespace engine::crypto {
namespace {

bool isSkippedSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t paddingLength(std::string_view text) {
    if (text.ends_with("==")) return 2;
    if (text.ends_with('=')) return 1;
    return 0;
}

}  // namespace

std::string base64Encode(ByteView bytes) {
    if (bytes.size() > INT_MAX / 4 * 3) throw CryptoError("too many bytes to encode as Base64");
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // EVP_EncodeBlock adds a terminator
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

Bytes base64Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(compact), [](char c) { return !isSkippedSpace(c); });

    if (compact.size() % 4 != 0) throw CryptoError("not Base64: length is not a multiple of four");
    if (compact.size() > INT_MAX) throw CryptoError("Base64 text is too long to decode");
    const std::size_t padding = paddingLength(compact);
    if (compact.find('=') < compact.size() - padding) throw CryptoError("not Base64: padding in the wrong place");

    Bytes bytes(compact.size() / 4 * 3);
    const int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                        static_cast<int>(compact.size()));
    // EVP_DecodeBlock fails on characters outside the alphabet, but quietly drops trailing '-' (the
    // start of a PEM footer): anything short of the full count is an error too.
    if (written != static_cast<int>(bytes.size())) throw CryptoError("not Base64: a character outside the alphabet");

    // EVP_DecodeBlock decodes each '=' as zero bits and keeps the bytes they fill; in canonical text the
    // bits before the padding are zero, so those bytes must be too.
    const auto padded = bytes.end() - static_cast<std::ptrdiff_t>(padding);
    if (std::any_of(padded, bytes.end(), [](std::uint8_t b) { return b != 0; }))
        throw CryptoError("not Base64: stray bits before the padding");
    bytes.erase(padded, bytes.end());
    return bytes;
}

}  // namespace engine::crypto
