/*
 * Checks Base64 encoding and strict decoding with standard vectors, all byte values and malformed
 * text. Two small wrappers let the tests compare strings instead of byte vectors.
 */
#include "platform/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The length is passed along with the pointer, so zero bytes inside the text are encoded too.
std::string encode(const std::string& bytes)
{
    return b64_encode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// The output is returned even when decoding fails, which lets a test see that a rejected text
// leaves no partial bytes behind.
std::string decode(const std::string& text, bool* ok = nullptr)
{
    std::vector<std::uint8_t> out;
    const bool decoded = b64_decode_ex(text.data(), text.size(), out);
    if (ok)
        *ok = decoded;
    return std::string(out.begin(), out.end());
}

TEST(Base64, Rfc4648VectorsBothWays)
{
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, coded] : vectors) {
        EXPECT_EQ(encode(plain), coded);
        bool ok = false;
        EXPECT_EQ(decode(coded, &ok), plain);
        EXPECT_TRUE(ok) << coded;
    }
}

TEST(Base64, EveryByteValueAndBothHighAlphabetCharacters)
{
    std::string all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<char>(i));
    EXPECT_EQ(decode(encode(all)), all);
    // The bits of fb ff split into 62, 63 and 60, which are '+', '/' and '8'; one '=' fills the
    // group.
    EXPECT_EQ(encode("\xfb\xff"), "+/8=");
}

TEST(Base64, MalformedTextIsRejected)
{
    const char* bad[] = {
        "Zg",       // not a multiple of 4
        "Zm9vY",    // truncated
        "Zm9 Yg==",  // a blank
        "Zm9\nYmFy",  // a line break
        "Zm*v",     // outside the alphabet
        "Zg==Zm8=", // text after the padding
        "Z===",     // three padding characters
        "Zm=v",     // padding inside the last group
        "====",
    };
    for (const char* text : bad) {
        // Starts as true, so the false expected below must come from the decoder.
        bool ok = true;
        EXPECT_EQ(decode(text, &ok), "") << text;
        EXPECT_FALSE(ok) << text;
        // b64_decode() has no success flag here; bad text shows as an empty result.
        EXPECT_TRUE(b64_decode(text, std::string(text).size()).empty()) << text;
    }
}

} // namespace
