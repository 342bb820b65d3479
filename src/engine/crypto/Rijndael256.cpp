#include "engine/crypto/Rijndael256.h"

#include <algorithm>

#include "engine/crypto/CryptoError.h"

// The state is a 4 x 8 byte matrix filled column by column, so byte (row, column) sits at
// row + 4 * column, in the order of the input block.
namespace engine::crypto {
namespace {

using Block = Rijndael256::Block;
using Table = std::array<std::uint8_t, 256>;
using Column = std::array<std::uint8_t, 4>;

constexpr std::size_t kColumns = Rijndael256::kBlockSize / 4;

// Multiplication by x in GF(2^8) modulo the Rijndael polynomial x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t xtime(std::uint8_t a) {
    return static_cast<std::uint8_t>((a << 1) ^ ((a & 0x80) != 0 ? 0x1b : 0x00));
}

constexpr std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    for (; b != 0; b >>= 1) {
        if ((b & 1) != 0) product ^= a;
        a = xtime(a);
    }
    return product;
}

constexpr std::uint8_t rotateLeft(std::uint8_t value, int bits) {
    return static_cast<std::uint8_t>((value << bits) | (value >> (8 - bits)));
}

// The S-box from its definition: the multiplicative inverse (zero for zero), then the affine map.
// Inverses come from the powers of the generator 3: a^-1 = 3^(255 - log3 a).
constexpr Table makeSbox() {
    Table power{};
    Table logarithm{};
    std::uint8_t element = 1;
    for (int exponent = 0; exponent < 255; ++exponent) {
        power[exponent] = element;
        logarithm[element] = static_cast<std::uint8_t>(exponent);
        element = multiply(element, 3);
    }
    Table box{};
    for (int a = 0; a < 256; ++a) {
        const std::uint8_t inverse = a == 0 ? 0 : power[(255 - logarithm[a]) % 255];
        box[a] = inverse ^ rotateLeft(inverse, 1) ^ rotateLeft(inverse, 2) ^ rotateLeft(inverse, 3) ^
                 rotateLeft(inverse, 4) ^ 0x63;
    }
    return box;
}

constexpr Table invert(const Table& table) {
    Table inverse{};
    for (int a = 0; a < 256; ++a) inverse[table[a]] = static_cast<std::uint8_t>(a);
    return inverse;
}

constexpr Table kSbox = makeSbox();
constexpr Table kInverseSbox = invert(kSbox);

constexpr Table productsBy(std::uint8_t factor) {
    Table products{};
    for (int a = 0; a < 256; ++a) products[a] = multiply(factor, static_cast<std::uint8_t>(a));
    return products;
}

// First rows of the circulant MixColumns matrix and of its inverse, as tables of products: the
// multiplications are most of the cipher's work.
using MatrixRow = std::array<Table, 4>;
constexpr MatrixRow kMix{productsBy(2), productsBy(3), productsBy(1), productsBy(1)};
constexpr MatrixRow kInverseMix{productsBy(14), productsBy(11), productsBy(13), productsBy(9)};

// Row r turns left by these many columns; 1, 3 and 4 are the offsets for a block of eight columns.
constexpr std::array<std::size_t, 4> kRowShift{0, 1, 3, 4};

void substitute(Block& state, const Table& table) {
    for (std::uint8_t& b : state) b = table[b];
}

Block shiftRows(const Block& state) {
    Block shifted{};
    for (std::size_t row = 0; row < 4; ++row)
        for (std::size_t column = 0; column < kColumns; ++column)
            shifted[row + 4 * column] = state[row + 4 * ((column + kRowShift[row]) % kColumns)];
    return shifted;
}

Block unshiftRows(const Block& state) {
    Block unshifted{};
    for (std::size_t row = 0; row < 4; ++row)
        for (std::size_t column = 0; column < kColumns; ++column)
            unshifted[row + 4 * ((column + kRowShift[row]) % kColumns)] = state[row + 4 * column];
    return unshifted;
}

void mixColumns(Block& state, const MatrixRow& matrixRow) {
    for (std::size_t column = 0; column < kColumns; ++column) {
        Column input{};
        std::copy_n(state.begin() + 4 * column, 4, input.begin());
        for (std::size_t row = 0; row < 4; ++row) {
            std::uint8_t sum = 0;
            for (std::size_t k = 0; k < 4; ++k) sum ^= matrixRow[k][input[(row + k) % 4]];
            state[row + 4 * column] = sum;
        }
    }
}

void addRoundKey(Block& state, const std::uint8_t* roundKey) {
    for (std::size_t i = 0; i < state.size(); ++i) state[i] ^= roundKey[i];
}

}  // namespace

Rijndael256::Rijndael256(ByteView key) {
    if (key.size() != 16 && key.size() != 24 && key.size() != 32)
        throw CryptoError("Rijndael key must be 16, 24 or 32 bytes");

    // Key expansion in 4-byte words: the key itself, then each word from the one before it and the
    // one a key length back. The block needs more words than AES does, hence the computed round constant.
    const std::size_t keyWords = key.size() / 4;
    std::copy(key.begin(), key.end(), schedule_.begin());
    std::uint8_t roundConstant = 1;
    for (std::size_t word = keyWords; word < schedule_.size() / 4; ++word) {
        Column temp{};
        std::copy_n(schedule_.begin() + 4 * (word - 1), 4, temp.begin());
        if (word % keyWords == 0) {
            std::rotate(temp.begin(), temp.begin() + 1, temp.end());
            for (std::uint8_t& b : temp) b = kSbox[b];
            temp[0] ^= roundConstant;
            roundConstant = xtime(roundConstant);
        } else if (keyWords > 6 && word % keyWords == 4) {
            for (std::uint8_t& b : temp) b = kSbox[b];
        }
        for (std::size_t i = 0; i < 4; ++i) schedule_[4 * word + i] = schedule_[4 * (word - keyWords) + i] ^ temp[i];
    }
}

Rijndael256::Block Rijndael256::encryptBlock(const Block& plain) const {
    Block state = plain;
    addRoundKey(state, roundKey(0));
    for (std::size_t round = 1; round < kRounds; ++round) {
        substitute(state, kSbox);
        state = shiftRows(state);
        mixColumns(state, kMix);
        addRoundKey(state, roundKey(round));
    }
    substitute(state, kSbox);
    state = shiftRows(state);
    addRoundKey(state, roundKey(kRounds));
    return state;
}

Rijndael256::Block Rijndael256::decryptBlock(const Block& encrypted) const {
    Block state = encrypted;
    addRoundKey(state, roundKey(kRounds));
    for (std::size_t round = kRounds - 1; round > 0; --round) {
        state = unshiftRows(state);
        substitute(state, kInverseSbox);
        addRoundKey(state, roundKey(round));
        mixColumns(state, kInverseMix);
    }
    state = unshiftRows(state);
    substitute(state, kInverseSbox);
    addRoundKey(state, roundKey(0));
    return state;
}

}  // namespace engine::crypto
