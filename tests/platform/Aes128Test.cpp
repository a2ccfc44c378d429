/*
 * Checks AES-128 on single 16-byte blocks against published test vectors, through both the free
 * functions and the Aes128 class. The vectors are kept as hex text and turned into bytes by
 * fromHex() just before use.
 */
#include "platform/Aes128.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads two digits per byte, so "2b" becomes 43. An odd last digit is ignored, and empty text
// gives an empty vector.
std::vector<std::uint8_t> fromHex(const std::string& hex)
{
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

struct Vector {
    const char* key;
    const char* plain;
    const char* cipher;
};

// FIPS-197 appendix C.1, then the four blocks of SP 800-38A F.1.1 (ECB-AES128.Encrypt).
const Vector kVectors[] = {
    {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
    {"2b7e151628aed2a6abf7158809cf4f3c", "6bc1bee22e409f96e93d7e117393172a", "3ad77bb40d7a3660a89ecaf32466ef97"},
    {"2b7e151628aed2a6abf7158809cf4f3c", "ae2d8a571e03ac9c9eb76fac45af8e51", "f5d3d58503b9699de785895a96fdbaaf"},
    {"2b7e151628aed2a6abf7158809cf4f3c", "30c81c46a35ce411e5fbc1191a0a52ef", "43b1cd7f598ece23881b00e3ed030688"},
    {"2b7e151628aed2a6abf7158809cf4f3c", "f69f2445df4f9b17ad2b417be66c3710", "7b0c785e27e8ad3f8223207104725dd4"},
};

TEST(Aes128, PublishedVectorsEncryptAndDecrypt)
{
    for (const Vector& v : kVectors) {
        const auto key = fromHex(v.key);
        const auto plain = fromHex(v.plain);
        const auto cipher = fromHex(v.cipher);
        // The cipher functions get only a raw pointer, so the buffer must already hold a full
        // block of 16 bytes.
        std::vector<std::uint8_t> out(16);
        AES128_ECB_encrypt(plain.data(), key.data(), out.data());
        EXPECT_EQ(out, cipher) << v.plain;
        // Decryption starts from the published cipher text and not from the result above, so a
        // fault in one direction cannot hide one in the other.
        AES128_ECB_decrypt(cipher.data(), key.data(), out.data());
        EXPECT_EQ(out, plain) << v.cipher;
    }
}

TEST(Aes128, BlocksMayBeCipheredInPlace)
{
    const auto key = fromHex(kVectors[0].key);
    auto block = fromHex(kVectors[0].plain);
    const Aes128 cipher(key.data());
    // Input and output are the same buffer, so the cipher must not read an input byte again after
    // overwriting it with output.
    cipher.encryptBlock(block.data(), block.data());
    EXPECT_EQ(block, fromHex(kVectors[0].cipher));
    cipher.decryptBlock(block.data(), block.data());
    EXPECT_EQ(block, fromHex(kVectors[0].plain));
}

} // namespace
