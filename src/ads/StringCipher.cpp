#include "ads/StringCipher.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/Cbc.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/crypto/Rijndael256.h"

namespace game {
namespace {

using engine::crypto::asBytes;
using engine::crypto::Bytes;
using engine::crypto::ByteView;
using engine::crypto::CryptoError;
using engine::crypto::Rijndael256;

constexpr std::size_t kSaltSize = 32;
constexpr std::size_t kVectorSize = 32;
constexpr std::size_t kKeySize = 32;
constexpr int kIterations = 1000;

Rijndael256 cipherFor(std::string_view passPhrase, ByteView salt) {
    return Rijndael256(engine::crypto::pbkdf2HmacSha1(asBytes(passPhrase), salt, kIterations, kKeySize));
}

// Strict UTF-8 (no overlong forms, surrogates or code points past U+10FFFF): a wrong pass phrase that
// happens to leave valid padding still fails here, and readers of the text never see broken sequences.
bool isUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char secondLow = 0x80;  // the second byte's range narrows for some lead bytes
        unsigned char secondHigh = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) secondLow = 0xA0;
            if (lead == 0xED) secondHigh = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) secondLow = 0x90;
            if (lead == 0xF4) secondHigh = 0x8F;
        } else {
            return false;
        }
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            const unsigned char low = k == 1 ? secondLow : 0x80;
            const unsigned char high = k == 1 ? secondHigh : 0xBF;
            if (next < low || next > high) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

std::string StringCipher::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    try {
        return DecryptOrThrow(cipherText, passPhrase);
    } catch (const CryptoError&) {
        return {};
    }
}

std::string StringCipher::DecryptOrThrow(std::string_view cipherText, std::string_view passPhrase) {
    const Bytes packed = engine::crypto::base64Decode(cipherText);
    if (packed.size() < kSaltSize + kVectorSize) throw CryptoError("too short to hold a salt and a vector");
    const ByteView all(packed);
    const ByteView salt = all.first(kSaltSize);
    const ByteView vector = all.subspan(kSaltSize, kVectorSize);
    const ByteView body = all.subspan(kSaltSize + kVectorSize);

    std::string plain =
        engine::crypto::asText(engine::crypto::cbcDecryptPadded(cipherFor(passPhrase, salt), vector, body));
    if (!isUtf8(plain)) throw CryptoError("deciphered text is not UTF-8 (wrong pass phrase or damaged text)");
    return plain;
}

std::string StringCipher::Encrypt(std::string_view plainText, std::string_view passPhrase) {
    if (!isUtf8(plainText)) throw CryptoError("plain text is not UTF-8");
    Bytes packed = engine::crypto::randomBytes(kSaltSize + kVectorSize);
    const ByteView salt = ByteView(packed).first(kSaltSize);
    const ByteView vector = ByteView(packed).subspan(kSaltSize, kVectorSize);

    const Bytes body = engine::crypto::cbcEncryptPadded(cipherFor(passPhrase, salt), vector, asBytes(plainText));
    packed.insert(packed.end(), body.begin(), body.end());
    return engine::crypto::base64Encode(packed);
}

}  // namespace game
