/*
 * Checks the text cipher from the block layout up to the Java entry points. Text is padded,
 * enciphered block by block with AES-128 in ECB mode and written as Base64; deciphering runs the
 * same path backwards and answers bad input with empty text. The first tests call the C++
 * functions with a fixed key, and the last one goes through JNI with the key the library is built
 * with.
 */
#include "platform/NativeCipher.h"

#include "platform/Aes128.h"
#include "platform/Base64.h"
#include "tests/platform/BridgeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The expected block of the published vector below holds only for this key; the other tests would
// work with a different one.
const std::uint8_t kTestKey[16] = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6,
                                   0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};

std::string encrypt(const std::string& text)
{
    return AES_128_ECB_PKCS5Padding_Encrypt(text, kTestKey);
}

std::string decrypt(const std::string& base64)
{
    return AES_128_ECB_PKCS5Padding_Decrypt(base64, kTestKey);
}

// Base64 of blocks enciphered as they are, without adding padding: for crafting bad padding.
std::string encipherRaw(std::vector<std::uint8_t> bytes)
{
    const Aes128 cipher(kTestKey);
    // Each block is enciphered in place. A tail shorter than 16 bytes would stay as it is, so
    // callers pass whole blocks.
    for (std::size_t offset = 0; offset + 16 <= bytes.size(); offset += 16)
        cipher.encryptBlock(&bytes[offset], &bytes[offset]);
    return b64_encode(bytes.data(), bytes.size());
}

// Printable text of the given length that differs from position to position.
std::string sampleText(std::size_t length)
{
    std::string text;
    // The step of 7 shares no factor with 90, so characters repeat only after 90 positions. They
    // run from '!' (33) to 'z' (122), which keeps out the zero byte that would end the text early.
    for (std::size_t i = 0; i < length; ++i)
        text.push_back(static_cast<char>('!' + (i * 7) % 90));
    return text;
}

TEST(NativeCipher, EncipheredLengthIsTheTextPaddedToTheNextWholeBlock)
{
    // Base64 turns 3 bytes into 4 characters, rounded up: 16 bytes give 24, 32 give 44 and 48 give
    // 64. A text of exactly 16 bytes gets a whole extra block of padding, hence 44 and not 24.
    const std::pair<std::size_t, std::size_t> lengths[] = {{0, 24}, {15, 24}, {16, 44}, {17, 44}, {31, 44}, {32, 64}};
    for (const auto& [plain, base64] : lengths)
        EXPECT_EQ(encrypt(sampleText(plain)).size(), base64) << plain;
}

TEST(NativeCipher, FirstBlockMatchesThePublishedEcbVector)
{
    // SP 800-38A F.1.1, block 1, as 16 bytes of text; a full padding block follows.
    const std::string plain = "\x6b\xc1\xbe\xe2\x2e\x40\x9f\x96\xe9\x3d\x7e\x11\x73\x93\x17\x2a";
    // The two calls make separate temporaries, which both live until b64_decode returns. Pointer
    // and size fit together because the same text and key give the same output each time.
    const std::vector<std::uint8_t> coded = b64_decode(encrypt(plain).data(), encrypt(plain).size());
    ASSERT_EQ(coded.size(), 32u);
    const std::vector<std::uint8_t> expected = {0x3a, 0xd7, 0x7b, 0xb4, 0x0d, 0x7a, 0x36, 0x60,
                                                0xa8, 0x9e, 0xca, 0xf3, 0x24, 0x66, 0xef, 0x97};
    EXPECT_EQ(std::vector<std::uint8_t>(coded.begin(), coded.begin() + 16), expected);
    std::uint8_t padding[16];
    // ECB blocks do not depend on each other, so the second one can be deciphered alone to show
    // the padding bytes.
    Aes128(kTestKey).decryptBlock(&coded[16], padding);
    for (std::uint8_t byte : padding)
        EXPECT_EQ(byte, 16);
}

TEST(NativeCipher, EveryTextOfLengthZeroToHundredRoundTrips)
{
    // The range passes every remainder of a 16-byte block several times, with both one and several
    // blocks.
    for (std::size_t length = 0; length <= 100; ++length) {
        const std::string text = sampleText(length);
        EXPECT_EQ(decrypt(encrypt(text)), text) << length;
    }
    const std::string utf8 = "caf\xC3\xA9 \xF0\x9F\x98\x80 \xE2\x82\xAC";
    EXPECT_EQ(decrypt(encrypt(utf8)), utf8);
}

TEST(NativeCipher, TextEndsAtItsFirstZeroByte)
{
    // The explicit length of 7 keeps the zero byte inside the string. Without it the constructor
    // would stop at "abc" and the comparison would prove nothing.
    EXPECT_EQ(encrypt(std::string("abc\0def", 7)), encrypt("abc"));
}

TEST(NativeCipher, BadCipherTextGivesEmptyText)
{
    // 40 characters pad to 48 bytes, which is 64 Base64 characters with no "=" at the end. Cutting
    // 4 of them leaves 45 bytes, so that case passes the Base64 decoder and fails on the block
    // size.
    const std::string good = encrypt(sampleText(40));
    const std::string cases[] = {
        "",                                        // no blocks
        good.substr(0, good.size() - 1),           // truncated Base64
        good.substr(0, good.size() - 4),           // whole Base64 groups, but not whole blocks
        "Zm9vYmFy",                                // 6 bytes: not a whole block
        std::string(good).replace(5, 1, "*"),      // outside the alphabet
        std::string(good).replace(good.size() - 8, 1, "="), // "=" before the end
        encipherRaw(std::vector<std::uint8_t>(16, 0)),      // pad count 0
        encipherRaw(std::vector<std::uint8_t>(16, 17)),     // pad count above a block
        encipherRaw({'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 4, 3, 3}), // unequal pad bytes
    };
    for (const std::string& text : cases)
        EXPECT_EQ(decrypt(text), "") << text;
    // A different key deciphers to noise, which the padding check nearly always refuses.
    std::uint8_t otherKey[16] = {};
    // Text and keys are fixed, so this result does not vary from run to run.
    EXPECT_EQ(AES_128_ECB_PKCS5Padding_Decrypt(encrypt("secret text"), otherKey), "");
}

TEST(NativeCipher, PaddingIndexChecksCountAndPadBytes)
{
    // The result is the index of the first pad byte, or -1. For {'a', 2, 2} the last byte says 2,
    // so padding starts at 3 - 2 = 1. Seventeen bytes of 17 agree with each other but exceed a
    // block, and an empty buffer has no last byte to read.
    const struct {
        std::vector<std::uint8_t> bytes;
        int expected;
    } cases[] = {
        {{'a', 'b', 1}, 2},
        {{'a', 2, 2}, 1},
        {std::vector<std::uint8_t>(16, 16), 0},
        {{'a', 1, 2}, -1},
        {{'a', 'b', 0}, -1},
        {{'a', 4}, -1},
        {std::vector<std::uint8_t>(17, 17), -1},
        {{}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findPaddingIndex(c.bytes.data(), c.bytes.size()), c.expected);
}

TEST(NativeCipher, KeyIsTheBuildSetting)
{
    const std::string hex = QEN_CIPHER_KEY;
    const std::array<std::uint8_t, 16> key = getKey();
    // Two hex digits make one key byte, so byte i comes from characters 2i and 2i + 1.
    for (std::size_t i = 0; i < key.size(); ++i)
        EXPECT_EQ(key[i], std::stoi(hex.substr(2 * i, 2), nullptr, 16)) << i;
    EXPECT_EQ(getKey(), key);
}

// The natives as the shell calls them: registered by JNI_OnLoad for the cipher class, with the
// library's own key, from the main thread and from a Java thread.
using NativeCipherJniTest = BridgeFixture;

TEST_F(NativeCipherJniTest, ShellEncodesAndDecodesThroughTheRegisteredNatives)
{
    const char* kCipher = "com/qen/match3/NdkCipher";
    const char* kSignature = "(Ljava/lang/Object;Ljava/lang/String;)Ljava/lang/String;";
    EXPECT_EQ(register_ndk_load(env), 2);
    const std::array<std::uint8_t, 16> key = getKey();
    const auto javaCall = [&](const char* method, const std::string& text) {
        // No expected result equals this first argument, so getting it back fails even where empty
        // text is expected.
        return engine::JniHelper::callStaticMethod(std::string("<not called>"), kCipher, method, kSignature,
                                                   static_cast<jobject>(nullptr), text);
    };
    const std::string texts[] = {"", "player-42", sampleText(47), "caf\xC3\xA9 \xF0\x9F\x98\x80"};
    for (const std::string& text : texts) {
        const std::string coded = javaCall("encode", text);
        EXPECT_EQ(coded, AES_128_ECB_PKCS5Padding_Encrypt(text, key.data()));
        EXPECT_EQ(javaCall("decode", coded), text);
        EXPECT_EQ(engine::JniHelper::callStaticMethod(std::string("<not called>"), kCipher, "roundTripOnThread",
                                                      "(Ljava/lang/String;)Ljava/lang/String;", text),
                  text);
    }
    EXPECT_EQ(javaCall("decode", "not base64!"), "");
    EXPECT_EQ(javaCall("decode", "Zm9vYmFy"), "");
    // A pending Java exception would disturb later JNI calls on this thread, so bad input has to
    // end without one.
    EXPECT_FALSE(env->ExceptionCheck());
}

} // namespace
