#include "engine/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <climits>

#include "engine/crypto/CryptoError.h"

namespace engine::crypto {

Bytes pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t keyLength) {
    if (iterations < 1) throw CryptoError("PBKDF2 needs at least one iteration");
    if (keyLength < 1 || keyLength > INT_MAX) throw CryptoError("PBKDF2 key length out of range");
    if (password.size() > INT_MAX || salt.size() > INT_MAX) throw CryptoError("PBKDF2 input too long");

    Bytes key(keyLength);
    const int ok = PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()), static_cast<int>(password.size()),
                                     salt.data(), static_cast<int>(salt.size()), iterations, EVP_sha1(),
                                     static_cast<int>(keyLength), key.data());
    if (ok != 1) throw CryptoError("PBKDF2 key derivation failed");
    return key;
}

}  // namespace engine::crypto
