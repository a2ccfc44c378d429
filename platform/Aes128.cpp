/*
 * Encrypts and decrypts single 16-byte blocks with AES-128. The constructor expands the key into
 * 176 bytes of round keys, which both directions then only read: encryptBlock walks them from
 * first to last, decryptBlock from last to first. Each direction works on a local 16-byte state
 * that the small step functions change in place, and copies it out at the end. The free functions
 * build a temporary Aes128 for each block.
 */
#include "platform/Aes128.h"

#include <cstring>

namespace {

// Used by the key expansion as well as by encryption. It has to stay a permutation of 0 to 255, or
// the inverse table built from it would have gaps.
constexpr std::uint8_t kSBox[256] = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76,
    0xca, 0x82, 0xc9, 0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0,
    0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f, 0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15,
    0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07, 0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75,
    0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3, 0x29, 0xe3, 0x2f, 0x84,
    0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58, 0xcf,
    0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8,
    0x51, 0xa3, 0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2,
    0xcd, 0x0c, 0x13, 0xec, 0x5f, 0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73,
    0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88, 0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb,
    0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac, 0x62, 0x91, 0x95, 0xe4, 0x79,
    0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a, 0xae, 0x08,
    0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a,
    0x70, 0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e,
    0xe1, 0xf8, 0x98, 0x11, 0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf,
    0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42, 0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16,
};

// The inverse S-box, derived from the S-box once.
struct InverseSBox {
    std::uint8_t values[256];
    constexpr InverseSBox() : values()
    {
        for (int i = 0; i < 256; ++i)
            values[kSBox[i]] = static_cast<std::uint8_t>(i);
    }
};
// Being constexpr, the table is computed at compile time and needs no start-up initialisation.
constexpr InverseSBox kInverseSBox;

// One constant for each of the ten expansion steps; each is xtime of the one before, as with
// xtime(0x80) = 0x1b.
constexpr std::uint8_t kRoundConstants[10] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1b, 0x36};

// Multiplication by x in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t xtime(std::uint8_t value)
{
    // The shift is done in int, so a set top bit moves to bit 8; the cast drops it and the xor
    // with 0x1b does the reduction.
    return static_cast<std::uint8_t>((value << 1) ^ ((value & 0x80) ? 0x1b : 0x00));
}

// The state is kept column by column, as the block's bytes are: state[4 * column + row].
using State = std::uint8_t[16];

// Xor undoes itself, so both directions share this step.
void addRoundKey(State state, const std::uint8_t* roundKey)
{
    for (int i = 0; i < 16; ++i)
        state[i] ^= roundKey[i];
}

void subBytes(State state, const std::uint8_t* box)
{
    for (int i = 0; i < 16; ++i)
        state[i] = box[state[i]];
}

// Row r moves r columns to the left (encryption) or to the right (decryption); the tables give,
// for each byte of the result, the byte of the state it comes from.
constexpr std::uint8_t kShiftFrom[16] = {0, 5, 10, 15, 4, 9, 14, 3, 8, 13, 2, 7, 12, 1, 6, 11};
// Undoes kShiftFrom: there entry 1 is 5, here entry 5 is 1. A change to one table needs the
// matching change in the other.
constexpr std::uint8_t kInverseShiftFrom[16] = {0, 13, 10, 7, 4, 1, 14, 11, 8, 5, 2, 15, 12, 9, 6, 3};

void shiftRows(State state, const std::uint8_t* from)
{
    // A separate buffer is needed, since writing in place would overwrite bytes that later
    // positions still read.
    State shifted;
    for (int i = 0; i < 16; ++i)
        shifted[i] = state[from[i]];
    // Sized by the type: the parameter `state` is really a pointer, so sizeof(state) would give
    // the pointer's size.
    std::memcpy(state, shifted, sizeof(State));
}

// One column times the matrix {02 03 01 01}.
inline void mixColumn(std::uint8_t* c)
{
    // Copied first because each result byte depends on the old values of the whole column.
    const std::uint8_t a0 = c[0], a1 = c[1], a2 = c[2], a3 = c[3];
    const std::uint8_t all = a0 ^ a1 ^ a2 ^ a3;
    // Expands to 2*a0 ^ 3*a1 ^ a2 ^ a3: the xor with `all` cancels a0 and leaves the other three,
    // and xtime adds the doubled a0 and a1.
    c[0] = a0 ^ all ^ xtime(a0 ^ a1);
    c[1] = a1 ^ all ^ xtime(a1 ^ a2);
    c[2] = a2 ^ all ^ xtime(a2 ^ a3);
    c[3] = a3 ^ all ^ xtime(a3 ^ a0);
}

void mixColumns(State state)
{
    for (int column = 0; column < 4; ++column)
        mixColumn(state + 4 * column);
}

// The inverse matrix {0e 0b 0d 09} equals {02 03 01 01} times {05 00 04 00}: the second factor is
// a cheap pre-step before the forward mixing.
void inverseMixColumns(State state)
{
    for (int column = 0; column < 4; ++column) {
        std::uint8_t* c = state + 4 * column;
        // u is 4 * (c0 ^ c2), so c0 ^ u is 5*c0 ^ 4*c2, the first row of the pre-step matrix. Both
        // u and v must be taken before the column changes.
        const std::uint8_t u = xtime(xtime(c[0] ^ c[2]));
        const std::uint8_t v = xtime(xtime(c[1] ^ c[3]));
        c[0] ^= u;
        c[1] ^= v;
        c[2] ^= u;
        c[3] ^= v;
        mixColumn(c);
    }
}

} // namespace

Aes128::Aes128(const std::uint8_t* key16)
{
    // The key itself forms the first four words and is round key 0; the caller's buffer is not
    // needed after construction.
    std::memcpy(_roundKeys.data(), key16, 16);
    // 44 words of 4 bytes make 11 round keys. Words must be filled in order, since each is built
    // from the previous word and the one four places back.
    for (std::size_t word = 4; word < 44; ++word) {
        std::uint8_t temp[4];
        std::memcpy(temp, &_roundKeys[4 * (word - 1)], 4);
        if (word % 4 == 0) {
            // RotWord, SubWord, then the round constant.
            const std::uint8_t first = temp[0];
            temp[0] = static_cast<std::uint8_t>(kSBox[temp[1]] ^ kRoundConstants[word / 4 - 1]);
            temp[1] = kSBox[temp[2]];
            temp[2] = kSBox[temp[3]];
            temp[3] = kSBox[first];
        }
        for (std::size_t i = 0; i < 4; ++i)
            _roundKeys[4 * word + i] = _roundKeys[4 * (word - 4) + i] ^ temp[i];
    }
}

void Aes128::encryptBlock(const std::uint8_t* in, std::uint8_t* out) const
{
    State state;
    std::memcpy(state, in, 16);
    addRoundKey(state, &_roundKeys[0]);
    for (int round = 1; round <= 10; ++round) {
        subBytes(state, kSBox);
        shiftRows(state, kShiftFrom);
        // The last round has no column mixing; decryptBlock relies on this when it starts without
        // an inverse mix.
        if (round != 10)
            mixColumns(state);
        addRoundKey(state, &_roundKeys[16 * round]);
    }
    std::memcpy(out, state, 16);
}

void Aes128::decryptBlock(const std::uint8_t* in, std::uint8_t* out) const
{
    State state;
    std::memcpy(state, in, 16);
    addRoundKey(state, &_roundKeys[160]);
    // Pass `round` undoes the shift and substitution of encryption round `round` + 1, then the key
    // and mixing of encryption round `round`. At 0 only the initial key is left to remove, so
    // there is no mixing to undo.
    for (int round = 9; round >= 0; --round) {
        shiftRows(state, kInverseShiftFrom);
        subBytes(state, kInverseSBox.values);
        // The key has to come off before the inverse mixing, because encryption added it after the
        // mixing.
        addRoundKey(state, &_roundKeys[16 * round]);
        if (round != 0)
            inverseMixColumns(state);
    }
    std::memcpy(out, state, 16);
}

void AES128_ECB_encrypt(const std::uint8_t* block, const std::uint8_t* key, std::uint8_t* out)
{
    // The whole key schedule is computed on each call; for many blocks under one key, keep an
    // Aes128 object instead.
    Aes128(key).encryptBlock(block, out);
}

void AES128_ECB_decrypt(const std::uint8_t* block, const std::uint8_t* key, std::uint8_t* out)
{
    Aes128(key).decryptBlock(block, out);
}
