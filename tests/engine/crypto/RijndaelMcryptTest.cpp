// Our Rijndael in CBC mode against libmcrypt's "rijndael-256", an independent implementation.
#include <gtest/gtest.h>
#include <mcrypt.h>

#include <memory>
#include <random>

#include "engine/crypto/Cbc.h"

namespace {

using engine::crypto::Bytes;
using engine::crypto::Rijndael256;

struct ModuleCloser {
    void operator()(CRYPT_STREAM* module) const { mcrypt_module_close(module); }
};
using McryptModule = std::unique_ptr<CRYPT_STREAM, ModuleCloser>;

enum class Direction { encrypt, decrypt };

Bytes mcryptCbc(Direction direction, Bytes key, Bytes iv, Bytes data) {
    McryptModule module(
        mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr));
    if (!module) {
        ADD_FAILURE() << "libmcrypt has no rijndael-256 in CBC mode";
        return {};
    }
    EXPECT_EQ(mcrypt_generic_init(module.get(), key.data(), static_cast<int>(key.size()), iv.data()), 0);
    const int status = direction == Direction::encrypt
                           ? mcrypt_generic(module.get(), data.data(), static_cast<int>(data.size()))
                           : mdecrypt_generic(module.get(), data.data(), static_cast<int>(data.size()));
    EXPECT_EQ(status, 0);
    mcrypt_generic_deinit(module.get());
    return data;
}

Bytes randomBytes(std::mt19937& random, std::size_t count) {
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes bytes(count);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(random));
    return bytes;
}

TEST(RijndaelCbcAgainstLibmcrypt, AgreesOnRandomKeysVectorsAndLengths) {
    std::mt19937 random(20240611);  // fixed, so a failure names a reproducible case
    for (int trial = 0; trial < 60; ++trial) {
        const std::size_t keySize = std::array<std::size_t, 3>{16, 24, 32}[trial % 3];
        const std::size_t blocks = 1 + random() % 9;
        const Bytes key = randomBytes(random, keySize);
        const Bytes iv = randomBytes(random, Rijndael256::kBlockSize);
        const Bytes plain = randomBytes(random, blocks * Rijndael256::kBlockSize);
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", key " << keySize << " bytes, " << blocks
                                        << " blocks");

        const Rijndael256 cipher(key);
        const Bytes ours = engine::crypto::cbcEncrypt(cipher, iv, plain);
        EXPECT_EQ(ours, mcryptCbc(Direction::encrypt, key, iv, plain));
        EXPECT_EQ(engine::crypto::cbcDecrypt(cipher, iv, ours), plain);
        EXPECT_EQ(mcryptCbc(Direction::decrypt, key, iv, ours), plain);
    }
}

}  // namespace
