// Feeds arbitrary text to the cipher helper's decoder: it must never read or write outside its
// buffers, and whatever it accepts must be plain text that enciphers back to itself.
#include "platform/Base64.h"
#include "platform/NativeCipher.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::array<std::uint8_t, 16> key = getKey();

    std::vector<std::uint8_t> bytes;
    if (b64_decode_ex(text.data(), text.size(), bytes) && b64_encode(bytes.data(), bytes.size()) != text) {
        // Padded Base64 has one spelling per byte string, except for the unused low bits of the
        // last character, which the encoder writes as zero.
        if (b64_decode(b64_encode(bytes.data(), bytes.size()).data(), text.size()) != bytes)
            std::abort();
    }

    const std::string plain = AES_128_ECB_PKCS5Padding_Decrypt(text, key.data());
    if (!plain.empty()) {
        if (plain.find('\0') != std::string::npos)
            std::abort();
        if (AES_128_ECB_PKCS5Padding_Decrypt(AES_128_ECB_PKCS5Padding_Encrypt(plain, key.data()), key.data()) != plain)
            std::abort();
    }

    // The raw input as plain text round-trips up to its first zero byte.
    const std::string cut = text.substr(0, text.find('\0'));
    if (AES_128_ECB_PKCS5Padding_Decrypt(AES_128_ECB_PKCS5Padding_Encrypt(text, key.data()), key.data()) != cut)
        std::abort();
    return 0;
}
