#include <gtest/gtest.h>

#include <algorithm>

#include "engine/crypto/Cbc.h"
#include "engine/crypto/CryptoError.h"
#include "engine/crypto/Pkcs7.h"

namespace {

using engine::crypto::Bytes;
using engine::crypto::CryptoError;
using engine::crypto::pkcs7Pad;
using engine::crypto::pkcs7Unpad;
using engine::crypto::Rijndael256;

constexpr std::size_t kBlock = Rijndael256::kBlockSize;

TEST(Pkcs7, PadsToTheNextWholeBlockAndAlwaysAddsSomething) {
    struct Case {
        std::size_t length;
        std::size_t padded;
    };
    for (const Case c : {Case{0, 32}, Case{1, 32}, Case{31, 32}, Case{32, 64}, Case{33, 64}, Case{64, 96}}) {
        SCOPED_TRACE(c.length);
        const Bytes data(c.length, 0xAB);
        const Bytes padded = pkcs7Pad(data, kBlock);
        ASSERT_EQ(padded.size(), c.padded);
        const auto count = static_cast<std::uint8_t>(c.padded - c.length);
        EXPECT_EQ(Bytes(padded.begin() + static_cast<std::ptrdiff_t>(c.length), padded.end()), Bytes(count, count));
        EXPECT_EQ(pkcs7Unpad(padded, kBlock), data);
    }
}

TEST(Pkcs7, RejectsBadPaddingAndPartialBlocks) {
    auto blockEndingWith = [](std::initializer_list<std::uint8_t> tail) {
        Bytes block(kBlock, 0x00);
        std::copy(tail.begin(), tail.end(), block.end() - static_cast<std::ptrdiff_t>(tail.size()));
        return block;
    };
    const struct {
        const char* what;
        Bytes data;
    } cases[] = {
        {"empty", {}},
        {"short of a block", Bytes(31, 0x01)},
        {"a block and a byte", Bytes(33, 0x01)},
        {"count zero", blockEndingWith({0x00})},
        {"count past the block", blockEndingWith({0x21})},
        {"count 255", blockEndingWith({0xFF})},
        {"inconsistent bytes", blockEndingWith({0x02, 0x03, 0x03})},
        {"one wrong byte in a full block",
         [] {
             Bytes b(kBlock, 0x20);
             b[0] = 0x1F;
             return b;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(pkcs7Unpad(c.data, kBlock), CryptoError);
    }
}

TEST(Pkcs7, AcceptsAWholeBlockOfPadding) { EXPECT_TRUE(pkcs7Unpad(Bytes(kBlock, 0x20), kBlock).empty()); }

class RijndaelCbc : public testing::Test {
protected:
    const Rijndael256 cipher{Bytes(32, 0x5A)};
    const Bytes iv = Bytes(kBlock, 0xC3);
};

TEST_F(RijndaelCbc, PaddedRoundTripsEveryLengthAcrossBlockEdges) {
    for (std::size_t length = 0; length <= 3 * kBlock + 1; ++length) {
        SCOPED_TRACE(length);
        Bytes plain(length);
        for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<std::uint8_t>(i * 7);
        const Bytes encrypted = engine::crypto::cbcEncryptPadded(cipher, iv, plain);
        EXPECT_EQ(encrypted.size(), (length / kBlock + 1) * kBlock);
        EXPECT_EQ(engine::crypto::cbcDecryptPadded(cipher, iv, encrypted), plain);
    }
}

TEST_F(RijndaelCbc, RejectsPartialBlocksAndWrongVectors) {
    const Bytes twoBlocks(2 * kBlock, 0x11);
    const Bytes encrypted = engine::crypto::cbcEncrypt(cipher, iv, twoBlocks);
    const Bytes truncated(encrypted.begin(), encrypted.end() - 1);
    EXPECT_THROW(engine::crypto::cbcDecrypt(cipher, iv, truncated), CryptoError);
    EXPECT_THROW(engine::crypto::cbcDecryptPadded(cipher, iv, truncated), CryptoError);
    EXPECT_THROW(engine::crypto::cbcDecryptPadded(cipher, iv, Bytes{}), CryptoError);
    EXPECT_THROW(engine::crypto::cbcEncrypt(cipher, iv, Bytes(kBlock + 1, 0)), CryptoError);
    EXPECT_THROW(engine::crypto::cbcEncrypt(cipher, Bytes(16, 0), twoBlocks), CryptoError);
    EXPECT_THROW(engine::crypto::cbcDecrypt(cipher, Bytes(33, 0), encrypted), CryptoError);
}

// The chaining itself is compared with libmcrypt; here: a damaged last block is caught by its padding.
TEST_F(RijndaelCbc, DamagedLastBlockFailsThePaddingCheck) {
    Bytes encrypted = engine::crypto::cbcEncryptPadded(cipher, iv, Bytes(40, 0x33));
    encrypted.back() ^= 0x01;
    EXPECT_THROW(engine::crypto::cbcDecryptPadded(cipher, iv, encrypted), CryptoError);
}

}  // namespace
