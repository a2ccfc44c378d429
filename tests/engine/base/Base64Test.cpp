/*
 * Decodes short texts and compares both the bytes and the success flag, first for accepted input
 * and then for refused input.
 */
#include "engine/base/Base64.h"

#include <gtest/gtest.h>

#include <string>

using engine::Bytes;

namespace {

std::string decoded(const std::string& text, bool* ok = nullptr)
{
    Bytes out;
    const bool result = engine::decodeBase64(text, out);
    if (ok)
        *ok = result;
    return std::string(out.begin(), out.end());
}

TEST(EngineBase64, DecodesPaddedUnpaddedAndWrappedText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},           {"Zg==", "f"},      {"Zm8=", "fo"},          {"Zm9v", "foo"},
        {"Zm9vYg==", "foob"}, {"Zm9vYmE", "fooba"}, {"Zm9v\nYmFy\r\n", "foobar"}, {" Zm 9v YmFy ", "foobar"},
        {"+/8=", "\xfb\xff"},
    };
    for (const auto& [text, expected] : cases) {
        // Starts as the opposite of the expected result, so a flag that is never written fails the
        // test.
        bool ok = false;
        EXPECT_EQ(decoded(text, &ok), expected) << text;
        EXPECT_TRUE(ok) << text;
    }
}

TEST(EngineBase64, RejectsTextOutsideTheAlphabetOrAfterThePadding)
{
    // "Z" and "Zm9vY" leave a single character over, whose 6 bits cannot fill a byte.
    for (const char* text : {"Zm9v!", "Zg==Zg==", "Z", "Zm9vY", "Zm-v", "Zm9v\x80"}) {
        bool ok = true;
        // A refusal leaves no partial output, even where the leading "Zm9v" alone would give
        // "foo".
        EXPECT_EQ(decoded(text, &ok), "") << text;
        EXPECT_FALSE(ok) << text;
    }
}

} // namespace
