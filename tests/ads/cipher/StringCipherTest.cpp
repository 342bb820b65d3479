/*
 * Checks StringCipher's document format from two sides: by round trips through Encrypt and
 * Decrypt, and against a second reader and writer put together from the engine's Base64, PBKDF2
 * and CBC functions. The second pair notices a format change that Encrypt and Decrypt make
 * together, which a round trip cannot see. Bad input is tried on both entry points, as Decrypt
 * answers with an empty string where DecryptOrThrow throws CryptoError.
 */
#include "ads/StringCipher.h"

#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Cbc.h"
#include "engine/crypto/Pbkdf2.h"

namespace {

using engine::crypto::asBytes;
using engine::crypto::Bytes;
using engine::crypto::ByteView;
using engine::crypto::CryptoError;
using engine::crypto::Rijndael256;
using game::StringCipher;

// kKnownDocument is bound to this phrase; changing one means making the other again.
constexpr std::string_view kPassPhrase = "Unit7estPhrase9";

// Made once with StringCipher::Encrypt under kPassPhrase; guards against the format drifting.
constexpr std::string_view kKnownDocument =
    "5MhH3I8EVZ20yiIj5wVSBR5e16jrBWHdRPCMLVNOC0FerPeeMpBy/ENF1b2ceg/3MB9I1cqnRhVQRs3Q/UENodUgLp12bgID"
    "BhnDz+GkYCVSW3nRF9Ds3BkLG8c3y96Gx81UHwnfQLgXmJ2zXNHOswWo1hRURaYL1vqVwTbPBzdyxCNyd7YTDZ7nG5D3OQUf"
    "Su8xbkgOiiBt90y+AJQ3/0JrKHTfCoPrrgB+xskLzXXGkUzesav1XVgFWX+JxH+o";
constexpr std::string_view kKnownText =
    R"(<Promotions><ADDIDs CheckAdIcon="true" PakgeA="https://example.com/img/com.example.game.png"/></Promotions>)";

// The layout written out with the engine's pieces: salt (32 bytes), vector (32 bytes), cipher text;
// the key is PBKDF2-HMAC-SHA1 of the pass phrase over the salt, 1000 iterations, 32 bytes.
Rijndael256 cipherFor(std::string_view passPhrase, ByteView salt) {
    return Rijndael256(engine::crypto::pbkdf2HmacSha1(asBytes(passPhrase), salt, 1000, 32));
}

// Expects at least 64 decoded bytes, since the salt takes bytes 0 to 31 and the vector 32 to 63.
// The views point into `packed`, which therefore has to live until the deciphering is done.
std::string decipherByHand(std::string_view document, std::string_view passPhrase) {
    const Bytes packed = engine::crypto::base64Decode(document);
    const ByteView all(packed);
    const ByteView salt = all.first(32);
    const ByteView vector = all.subspan(32, 32);
    return engine::crypto::asText(
        engine::crypto::cbcDecryptPadded(cipherFor(passPhrase, salt), vector, all.subspan(64)));
}

std::string encipherByHand(std::string_view text, std::string_view passPhrase) {
    Bytes packed(64);
    // Salt and vector are the fixed bytes 0 to 63, so the same text and phrase give the same
    // document on each run.
    for (std::size_t i = 0; i < packed.size(); ++i) packed[i] = static_cast<std::uint8_t>(i);
    const ByteView salt = ByteView(packed).first(32);
    // At this point `packed` holds just the 64 leading bytes, so subspan(32) is exactly the
    // 32-byte vector. The cipher text may be appended only afterwards: insert can reallocate and
    // would leave `salt` dangling.
    const Bytes body =
        engine::crypto::cbcEncryptPadded(cipherFor(passPhrase, salt), ByteView(packed).subspan(32), asBytes(text));
    packed.insert(packed.end(), body.begin(), body.end());
    return engine::crypto::base64Encode(packed);
}

TEST(StringCipher, DecryptInvertsEncrypt) {
    // The lengths 31, 32 and 33 lie around the 32-byte block: one short of it, exactly full, and
    // one byte into a second block. These are the places where padding mistakes show.
    const std::string texts[] = {
        "",
        "a",
        std::string(31, 'x'),
        std::string(32, 'x'),
        std::string(33, 'x'),
        "Ünïcödé, ✓ and 🏍",
        std::string(kKnownText) + std::string(5000, '\n'),
    };
    for (const std::string& text : texts) {
        // Cut to 40 bytes, so the text with 5000 line breaks does not flood a failure message.
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_EQ(StringCipher::Decrypt(StringCipher::Encrypt(text, kPassPhrase), kPassPhrase), text);
    }
}

TEST(StringCipher, WorksWithAnyPassPhrase) {
    for (std::string_view passPhrase : {std::string_view(""), std::string_view("ß€ and spaces")}) {
        SCOPED_TRACE(passPhrase);
        EXPECT_EQ(StringCipher::Decrypt(StringCipher::Encrypt(kKnownText, passPhrase), passPhrase), kKnownText);
    }
}

TEST(StringCipher, EncryptsEqualTextsDifferently) {
    const std::string first = StringCipher::Encrypt(kKnownText, kPassPhrase);
    const std::string second = StringCipher::Encrypt(kKnownText, kPassPhrase);
    EXPECT_NE(first, second);
    const Bytes firstBytes = engine::crypto::base64Decode(first);
    const Bytes secondBytes = engine::crypto::base64Decode(second);
    // Salt and vector are compared separately, because a change in either one is enough to make
    // the whole documents differ and would hide that the other stayed the same.
    EXPECT_NE(Bytes(firstBytes.begin(), firstBytes.begin() + 32), Bytes(secondBytes.begin(), secondBytes.begin() + 32));
    EXPECT_NE(Bytes(firstBytes.begin() + 32, firstBytes.begin() + 64),
              Bytes(secondBytes.begin() + 32, secondBytes.begin() + 64));
}

TEST(StringCipher, KnownDocumentDeciphersAndFollowsTheLayout) {
    EXPECT_EQ(StringCipher::Decrypt(kKnownDocument, kPassPhrase), kKnownText);
    EXPECT_EQ(engine::crypto::base64Decode(kKnownDocument).size(), 64u + 128u);  // 103 bytes pad to 4 blocks
    EXPECT_EQ(decipherByHand(kKnownDocument, kPassPhrase), kKnownText);
}

TEST(StringCipher, ReadsAndWritesTheLayoutBuiltByHand) {
    EXPECT_EQ(StringCipher::Decrypt(encipherByHand(kKnownText, kPassPhrase), kPassPhrase), kKnownText);
    EXPECT_EQ(decipherByHand(StringCipher::Encrypt(kKnownText, kPassPhrase), kPassPhrase), kKnownText);
}

TEST(StringCipher, TextsThatDoNotDecipherGiveEmpty) {
    const Bytes known = engine::crypto::base64Decode(kKnownDocument);
    // Cuts the known document, 192 bytes long, to a given length. 63 lacks the vector's last byte,
    // 64 leaves no cipher text, and 191 leaves 127 bytes, which is no multiple of 32.
    auto reencoded = [&](std::size_t length) { return engine::crypto::base64Encode(ByteView(known).first(length)); };
    Bytes damaged = known;
    // One flipped bit in the last cipher block garbles that whole block when deciphered, padding
    // included.
    damaged.back() ^= 0x01;

    // The last case is enciphered correctly, so the key and the padding are fine and just the
    // check of the resulting text can refuse it.
    const struct {
        const char* what;
        std::string document;
        std::string_view passPhrase;
    } cases[] = {
        {"wrong pass phrase", std::string(kKnownDocument), "Unit7estPhrase8"},
        {"not Base64", "<Promotions/>", kPassPhrase},
        {"empty", "", kPassPhrase},
        {"shorter than salt and vector", reencoded(63), kPassPhrase},
        {"salt and vector only", reencoded(64), kPassPhrase},
        {"cipher text not whole blocks", reencoded(known.size() - 1), kPassPhrase},
        {"last block damaged", engine::crypto::base64Encode(damaged), kPassPhrase},
        {"deciphers to bytes that are not UTF-8", encipherByHand("ok \xFF\xFE", kPassPhrase), kPassPhrase},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StringCipher::Decrypt(c.document, c.passPhrase), "");
        EXPECT_THROW(StringCipher::DecryptOrThrow(c.document, c.passPhrase), CryptoError);
    }
}

TEST(StringCipher, RefusesToEncryptTextThatIsNotUtf8) {
    // In order: a byte that UTF-8 does not use, an overlong "/", the surrogate U+D800, a code
    // point just above U+10FFFF, and a three-byte character cut after two bytes.
    for (std::string_view text : {"\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "ab\xE2\x82"}) {
        // PrintToString escapes the invalid bytes, which keeps the trace readable.
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        EXPECT_THROW(StringCipher::Encrypt(text, kPassPhrase), CryptoError);
    }
}

}  // namespace
