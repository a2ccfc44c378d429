/*
 * Checks UTF-8 decoding, encoding and the character classes for line breaking, including which
 * broken byte sequences become one replacement character and which become several.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

void PrintTo(const DecodeCase& c, std::ostream* os)
{
    *os << c.name;
}


class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, GivesCodePointsAndReplacesBrokenSequences)
{
    const DecodeCase& c = GetParam();
    EXPECT_EQ(utf8::decode(c.bytes), c.expected);
    // length must agree with decode on broken input as well, since each replacement counts as one
    // code point.
    EXPECT_EQ(utf8::length(c.bytes), c.expected.size());
}

const char32_t R = utf8::kReplacement;

// A cut-off sequence gives one replacement and the next ASCII byte is kept, as with "z". Bytes
// that can never lead a sequence, such as F5 and FF, give one each. Some literals are split
// because a following 'b' would be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Decode,
    ::testing::Values(
        DecodeCase{"Ascii", "Ab 1", U"Ab 1"},
        DecodeCase{"TwoThreeFourBytes", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", U"\u00E9\u4E2D\U0001F600"},
        DecodeCase{"StrayContinuation", "a\x80" "b", {U'a', R, U'b'}},
        DecodeCase{"TruncatedAtEnd", "a\xE4\xB8", {U'a', R}},
        DecodeCase{"TruncatedBeforeAscii", "\xE4\xB8" "z", {R, U'z'}},
        DecodeCase{"OverlongSlash", "\xC0\xAF", {R, R}},
        DecodeCase{"OverlongThreeByte", "\xE0\x80\xAF", {R}},
        DecodeCase{"Surrogate", "\xED\xA0\x80", {R}},
        DecodeCase{"AboveUnicode", "\xF4\x90\x80\x80", {R}},
        DecodeCase{"InvalidLeads", "\xF5\xFF" "x", {R, R, U'x'}},
        DecodeCase{"EmbeddedNul", std::string("a\0b", 3), {U'a', U'\0', U'b'}},
        DecodeCase{"Empty", "", U""}),
    [](const ::testing::TestParamInfo<DecodeCase>& p) { return std::string(p.param.name); });

TEST(Utf8, EncodeRoundTripsAndReplacesNonCharacters)
{
    const std::u32string text = U"a\u00E9\u4E2D\U0001F600";
    EXPECT_EQ(utf8::decode(utf8::encode(text)), text);
    // A surrogate and a value above U+10FFFF can't be encoded, so each becomes the three bytes of
    // U+FFFD.
    EXPECT_EQ(utf8::encode(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, ClassifiesBreakOpportunities)
{
    EXPECT_TRUE(utf8::isCjk(U'\u4E2D'));
    EXPECT_TRUE(utf8::isCjk(U'\u3042')); // hiragana
    EXPECT_TRUE(utf8::isCjk(U'\uAC00')); // hangul
    EXPECT_FALSE(utf8::isCjk(U'a'));
    EXPECT_TRUE(utf8::isBreakingSpace(U' '));
    EXPECT_FALSE(utf8::isBreakingSpace(U'\u00A0')); // no-break space
}

} // namespace
