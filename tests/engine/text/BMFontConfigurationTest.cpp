/*
 * Writes font descriptions as BMFont text, parses them back and checks the values, then feeds the
 * parser damaged text. A sample grid font serves the well-formed tests, and a parameter table
 * drives the damaged ones. Together they fix the rule that a broken header makes the whole
 * configuration invalid, while a broken record is merely skipped.
 */
#include "engine/text/BMFontConfiguration.h"

#include "tests/support/BMFontWriter.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::FntDescription;

namespace {

// The grid holds A to D in two columns of 8 by 8 cells, so chars[1] is B at (8, 0) and D sits at
// (8, 8). B gets a negative offset to cover signed values.
FntDescription sampleFont()
{
    FntDescription font = testsupport::makeGridFont('A', 4, 8, 2);
    font.face = "Sample Face"; // a quoted value with a space
    font.chars[1].xoffset = -1;
    font.chars[1].yoffset = 3;
    font.chars[1].xadvance = 9;
    font.kernings.push_back({'A', 'B', -2});
    return font;
}

TEST(BMFontConfiguration, ParsesWhatTheWriterWrites)
{
    BMFontConfiguration config;
    ASSERT_TRUE(config.parse(testsupport::writeBMFont(sampleFont())));
    EXPECT_TRUE(config.isValid());
    EXPECT_EQ(config.getFace(), "Sample Face");
    EXPECT_EQ(config.getFontSize(), 8);
    EXPECT_EQ(config.getLineHeight(), 8);
    EXPECT_EQ(config.getBase(), 6);
    EXPECT_EQ(config.getScaleW(), 16);
    EXPECT_EQ(config.getScaleH(), 16);
    ASSERT_EQ(config.getPageFiles().size(), 1u);
    EXPECT_EQ(config.getPageFiles()[0], "test_0.png");
    EXPECT_EQ(config.getCharCount(), 4u);

    const BMFontChar* b = config.findChar('B');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, 8);
    EXPECT_EQ(b->y, 0);
    EXPECT_EQ(b->xOffset, -1);
    EXPECT_EQ(b->yOffset, 3);
    EXPECT_EQ(b->xAdvance, 9);
    const BMFontChar* d = config.findChar('D');
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->y, 8);
    EXPECT_EQ(config.findChar('Z'), nullptr);
    // Kerning belongs to an ordered pair: A before B has -2, and the reverse has no entry and
    // gives 0.
    EXPECT_EQ(config.getKerning('A', 'B'), -2);
    EXPECT_EQ(config.getKerning('B', 'A'), 0);
}

// A carriage return left in place would stick to the last value of each line. The added first
// lines end in a bare newline, so one text mixes both endings.
TEST(BMFontConfiguration, CrLfLinesAndUnknownTagsAreAccepted)
{
    std::string text = testsupport::writeBMFont(sampleFont());
    std::string crlf;
    for (char c : text) {
        if (c == '\n')
            crlf += "\r\n";
        else
            crlf += c;
    }
    BMFontConfiguration config;
    EXPECT_TRUE(config.parse("# comment\nsomething a=b\n" + crlf));
    EXPECT_EQ(config.getCharCount(), 4u);
}

// valid is the expected result of both parse and isValid, and chars is how many character records
// must survive.
struct DamageCase {
    const char* name;
    std::string text;
    bool valid;
    std::size_t chars;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.name;
}


class BMFontDamaged : public ::testing::TestWithParam<DamageCase> {};

TEST_P(BMFontDamaged, NeverCrashesAndKeepsOnlyGoodRecords)
{
    BMFontConfiguration config;
    EXPECT_EQ(config.parse(GetParam().text), GetParam().valid);
    EXPECT_EQ(config.isValid(), GetParam().valid);
    EXPECT_EQ(config.getCharCount(), GetParam().chars);
}

// Ends with a newline, so a record appended to it starts on its own line.
const std::string kHead = "common lineHeight=10 base=8 scaleW=16 scaleH=16 pages=1\npage id=0 file=\"p.png\"\n";

// NoCommon and NoPage contain a good char line, yet count 0 because the header is unusable. In
// UnterminatedQuote the open quote ends with its line, so the char after it still counts.
// BadCharsSkipped keeps only 65: the others have a negative width, a page beyond the single one, a
// code above U+10FFFF (1114112), a surrogate (55296), an unreadable or overflowing number, or no
// fields. Garbage passes its length of 7 because it contains a NUL.
INSTANTIATE_TEST_SUITE_P(
    Table, BMFontDamaged,
    ::testing::Values(
        DamageCase{"Empty", "", false, 0},
        DamageCase{"Garbage", std::string("\x01\xff\x00zz=\"", 7), false, 0},
        DamageCase{"NoCommon", "page id=0 file=\"p.png\"\nchar id=65 x=0 y=0 width=1 height=1\n", false, 0},
        DamageCase{"NoPage", "common lineHeight=10 base=8 pages=1\nchar id=65 x=0 y=0 width=1 height=1\n", false, 0},
        DamageCase{"ZeroLineHeight", "common lineHeight=0 base=0 pages=1\npage id=0 file=\"p.png\"\n", false, 0},
        DamageCase{"PageIdOutOfRange", "common lineHeight=10 pages=1\npage id=5 file=\"p.png\"\n", false, 0},
        DamageCase{"NegativePageId", "common lineHeight=10 pages=1\npage id=-1 file=\"p.png\"\n", false, 0},
        DamageCase{"HugePageCount", "common lineHeight=10 pages=99999999\npage id=0 file=\"p.png\"\n", false, 0},
        DamageCase{"UnterminatedQuote", "common lineHeight=10 pages=1\npage id=0 file=\"p.png\nchar id=65 x=0 y=0 width=1 height=1\n", true, 1},
        DamageCase{"BadCharsSkipped",
                   kHead + "char id=65 x=0 y=0 width=4 height=4 page=0\n"
                           "char id=66 x=0 y=0 width=-4 height=4\n"
                           "char id=67 x=0 y=0 width=4 height=4 page=3\n"
                           "char id=1114112 x=0 y=0 width=4 height=4\n"
                           "char id=55296 x=0 y=0 width=4 height=4\n"
                           "char id=68 x=zz y=0 width=4 height=4\n"
                           "char id=69 x=99999999999 y=0 width=4 height=4\n"
                           "char id=70\n"
                           "kerning first=65 second=x amount=1\n",
                   true, 1}),
    [](const ::testing::TestParamInfo<DamageCase>& p) { return std::string(p.param.name); });

} // namespace
