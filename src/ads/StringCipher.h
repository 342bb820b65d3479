#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/CryptoError.h"

namespace game {

// Enciphers the house-ad documents. A document is Base64 of a 32-byte salt, a 32-byte vector and the
// UTF-8 text enciphered with Rijndael (256-bit block and key, CBC, PKCS#7) under a key derived from the
// pass phrase by PBKDF2-HMAC-SHA1.
class StringCipher {
public:
    // The plain text, or "" when the text does not decipher with this pass phrase.
    static std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);

    // Like Decrypt, but throws engine::crypto::CryptoError saying why the text does not decipher.
    static std::string DecryptOrThrow(std::string_view cipherText, std::string_view passPhrase);

    // A fresh random salt and vector on every call, so equal texts encipher differently.
    // Throws engine::crypto::CryptoError when the text is not UTF-8 or the random source fails.
    static std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
};

}  // namespace game
