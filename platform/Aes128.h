#pragma once

#include <array>
#include <cstdint>

// AES-128 as published in FIPS-197: the key expanded once into 11 round keys, 10 rounds per
// 16-byte block. Blocks are independent (the cipher helper uses it in ECB mode).
class Aes128 {
public:
    static constexpr std::size_t kBlockSize = 16;

    explicit Aes128(const std::uint8_t* key16);

    // `in` and `out` are 16 bytes each and may be the same buffer.
    void encryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    void decryptBlock(const std::uint8_t* in, std::uint8_t* out) const;

private:
    std::array<std::uint8_t, 176> _roundKeys{};
};

// One block with a 16-byte key (the key is expanded for this block alone).
void AES128_ECB_encrypt(const std::uint8_t* block, const std::uint8_t* key, std::uint8_t* out);
void AES128_ECB_decrypt(const std::uint8_t* block, const std::uint8_t* key, std::uint8_t* out);
