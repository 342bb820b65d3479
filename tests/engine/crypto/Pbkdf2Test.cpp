#include "engine/crypto/Pbkdf2.h"

#include <gtest/gtest.h>

#include "Hex.h"
#include "engine/crypto/CryptoError.h"
#include "engine/crypto/RandomBytes.h"

namespace {

using engine::crypto::asBytes;
using engine::crypto::CryptoError;
using engine::crypto::pbkdf2HmacSha1;

// RFC 6070, all but the 16777216-iteration case.
TEST(Pbkdf2HmacSha1, MatchesTheRfc6070Vectors) {
    const struct {
        std::string_view password;
        std::string_view salt;
        int iterations;
        const char* key;
    } vectors[] = {
        {"password", "salt", 1, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {"password", "salt", 2, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {"password", "salt", 4096, "4b007901b765489abead49d926f721d065a429c1"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string_view("pass\0word", 9), std::string_view("sa\0lt", 5), 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.key);
        const auto expected = fromHex(v.key);
        EXPECT_EQ(pbkdf2HmacSha1(asBytes(v.password), asBytes(v.salt), v.iterations, expected.size()), expected);
    }
}

TEST(Pbkdf2HmacSha1, RejectsNonPositiveIterationsAndLengths) {
    EXPECT_THROW(pbkdf2HmacSha1(asBytes("p"), asBytes("s"), 0, 32), CryptoError);
    EXPECT_THROW(pbkdf2HmacSha1(asBytes("p"), asBytes("s"), -1, 32), CryptoError);
    EXPECT_THROW(pbkdf2HmacSha1(asBytes("p"), asBytes("s"), 1, 0), CryptoError);
}

TEST(RandomBytes, DeliversTheCountAskedForAndFreshBytesEachTime) {
    const auto first = engine::crypto::randomBytes(32);
    const auto second = engine::crypto::randomBytes(32);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_NE(first, second);
    EXPECT_TRUE(engine::crypto::randomBytes(0).empty());
}

}  // namespace
