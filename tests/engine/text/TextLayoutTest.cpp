/*
 * Checks line breaking, sizes and alignment of layoutText with a fake font whose round metrics let
 * each expected number be worked out by hand. The fixture holds the font and the options, and a
 * test changes the options before each run. Helpers turn the laid-out glyphs back into text so
 * that line breaks can be compared as strings. Heights are measured upwards from the bottom of the
 * content, so the first line has the largest y.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Every glyph advances 10 points ('W' 20), lines are 20 high with the baseline 15 below
// the top; "AV" kerns by -3; '#' is missing from the font.
class FakeFont : public Font {
public:
    float getLineHeight() const override { return 20.f; }
    float getAscent() const override { return 15.f; }
    bool getGlyphMetrics(char32_t code, GlyphMetrics& out) const override
    {
        // Returning false is how a font reports a missing glyph, and out is left untouched.
        if (code == U'#')
            return false;
        out.advance = code == U'W' ? 20.f : 10.f;
        out.box = Rect(0.f, 0.f, out.advance, 15.f);
        return true;
    }
    float getKerning(char32_t left, char32_t right) const override
    {
        return left == U'A' && right == U'V' ? -3.f : 0.f;
    }
};

// Each glyph remembers its index in the source text, so reading the line's glyph range back
// through it shows which characters were kept and which were dropped at a break.
std::u32string lineText(const TextLayout& layout, std::size_t line, const std::u32string& text)
{
    std::u32string out;
    const TextLine& l = layout.lines[line];
    for (std::size_t g = l.firstGlyph; g < l.firstGlyph + l.glyphCount; ++g)
        out.push_back(text[layout.glyphs[g].index]);
    return out;
}

std::vector<std::u32string> lines(const TextLayout& layout, const std::u32string& text)
{
    std::vector<std::u32string> out;
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
        out.push_back(lineText(layout, i, text));
    return out;
}

class TextLayoutTest : public ::testing::Test {
protected:
    TextLayout run(const std::u32string& text) { return layoutText(text, font, options); }
    FakeFont font;
    TextLayoutOptions options;
};

// "AV" is 10 + 10 - 3 = 17 wide.
TEST_F(TextLayoutTest, SizeFollowsTextWidthKerningAndLines)
{
    TextLayout one = run(U"abc");
    EXPECT_EQ(one.contentSize, Size(30.f, 20.f));
    EXPECT_EQ(run(U"abcd").contentSize, Size(40.f, 20.f));
    EXPECT_EQ(run(U"AV").contentSize.width, 17.f);
    EXPECT_EQ(run(U"a#b").contentSize.width, 20.f); // missing glyphs are skipped

    TextLayout two = run(U"ab\nWWW\n");
    ASSERT_EQ(two.lines.size(), 3u); // a trailing newline opens an empty line
    EXPECT_EQ(two.contentSize, Size(60.f, 60.f));
    // Three lines of 20 make 60, so the first baseline is at 60 - 15 = 45 and the second 20 lower.
    // Newlines produce no glyph, so glyph 2 is the first W.
    EXPECT_EQ(two.glyphs[0].pen, Vec2(0.f, 45.f));
    EXPECT_EQ(two.glyphs[2].pen, Vec2(0.f, 25.f));

    EXPECT_EQ(run(U"").contentSize, Size(0.f, 0.f));
}

// Extra kerning goes between glyphs, not after the last: 3 · 10 + 2 · 2 = 34, and the third pen is
// at 2 · 12 = 24. Line spacing is likewise added only between lines: 20 + 5 + 20 = 45.
TEST_F(TextLayoutTest, KerningSpacingAndLineHeightOptions)
{
    options.additionalKerning = 2.f;
    options.lineSpacing = 5.f;
    TextLayout layout = run(U"abc\nd");
    EXPECT_EQ(layout.lines[0].width, 34.f);
    EXPECT_EQ(layout.glyphs[2].pen.x, 24.f);
    EXPECT_EQ(layout.contentSize.height, 45.f);
    EXPECT_EQ(layout.lines[1].baseline, 45.f - 25.f - 15.f);

    options = TextLayoutOptions();
    options.lineHeight = 30.f;
    EXPECT_EQ(run(U"a\nb").contentSize.height, 60.f);
    // A lineHeight of 0 means the font's own height, which the scale then doubles from 20 to 40.
    options.lineHeight = 0.f;
    options.fontScale = 2.f;
    EXPECT_EQ(run(U"ab").contentSize, Size(40.f, 40.f));
}

struct WrapCase {
    const char* name;
    std::u32string text;
    float width;
    std::vector<std::u32string> expected;
};

void PrintTo(const WrapCase& c, std::ostream* os)
{
    *os << c.name;
}


class TextLayoutWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextLayoutWrap, BreaksLines)
{
    const WrapCase& c = GetParam();
    FakeFont font;
    TextLayoutOptions options;
    options.maxLineWidth = c.width;
    TextLayout layout = layoutText(c.text, font, options);
    EXPECT_EQ(lines(layout, c.text), c.expected);
    // Dropped spaces must not count towards the width either, or a line such as "aa" followed by
    // four spaces would exceed its limit of 30.
    for (const TextLine& line : layout.lines)
        EXPECT_LE(line.width, c.width);
}

// "aa bb" is 50 wide and fits in 55, while adding " cc" would make 80. In LongWordAfterShort the
// long word moves to a new line before it is split, although "a b" would fit in 30. CJK text may
// break between any two of its characters here, and ExactFit shows that a width equal to the limit
// still fits.
INSTANTIATE_TEST_SUITE_P(
    Table, TextLayoutWrap,
    ::testing::Values(
        WrapCase{"AtLastFittingSpace", U"aa bb cc dd", 55.f, {U"aa bb", U"cc dd"}},
        WrapCase{"SpacesAtBreakDropped", U"aa    bb", 30.f, {U"aa", U"bb"}},
        WrapCase{"LongWordByCharacters", U"abcdefgh", 30.f, {U"abc", U"def", U"gh"}},
        WrapCase{"LongWordAfterShort", U"a bcdefg", 30.f, {U"a", U"bcd", U"efg"}},
        WrapCase{"CjkAnywhere", U"\u4E2D\u6587\u5B57\u7B26\u4E32", 30.f, {U"\u4E2D\u6587\u5B57", U"\u7B26\u4E32"}},
        WrapCase{"CjkAfterLatin", U"ab\u4E2D\u6587", 30.f, {U"ab\u4E2D", U"\u6587"}},
        WrapCase{"ExplicitNewlines", U"ab\ncd ef", 40.f, {U"ab", U"cd", U"ef"}},
        WrapCase{"ExactFit", U"abc abc", 30.f, {U"abc", U"abc"}}),
    [](const ::testing::TestParamInfo<WrapCase>& p) { return std::string(p.param.name); });

// Words are split wherever the line is full. The space after "ab" falls at the end of a line and
// is dropped, but the one in "d e" lies inside a line and stays.
TEST_F(TextLayoutTest, BreakWithoutSpaceFillsEachLine)
{
    options.maxLineWidth = 30.f;
    options.breakWithoutSpace = true;
    const std::u32string text = U"ab cdef";
    EXPECT_EQ(lines(run(text), text), (std::vector<std::u32string>{U"ab", U"cde", U"f"}));
    const std::u32string words = U"abcd ef";
    EXPECT_EQ(lines(run(words), words), (std::vector<std::u32string>{U"abc", U"d e", U"f"}));
}

// The text needs 70 and wraps at 50. The content keeps the set width of 50 though its lines are
// only 30 wide, and the height of 0 is replaced by the text's 40.
TEST_F(TextLayoutTest, DimensionsWidthWrapsUnlessWrapIsOff)
{
    options.dimensions = Size(50.f, 0.f);
    TextLayout wrapped = run(U"aaa bbb");
    EXPECT_EQ(wrapped.lines.size(), 2u);
    EXPECT_EQ(wrapped.contentSize, Size(50.f, 40.f));

    options.wrap = false;
    TextLayout single = run(U"aaa bbb");
    EXPECT_EQ(single.lines.size(), 1u);
    EXPECT_EQ(single.lines[0].width, 70.f);
}

// The spare width is 70 for "abc" and 80 for "de": centring shifts by half of it, right alignment
// by all. Glyph 3 is the 'd', as the newline has none.
TEST_F(TextLayoutTest, HorizontalAlignmentShiftsEachLine)
{
    options.dimensions = Size(100.f, 0.f);
    struct Case {
        TextHAlignment align;
        float firstLeft;
        float secondLeft;
    } cases[] = {
        {TextHAlignment::LEFT, 0.f, 0.f},
        {TextHAlignment::CENTER, 35.f, 40.f},
        {TextHAlignment::RIGHT, 70.f, 80.f},
    };
    for (const Case& c : cases) {
        options.hAlign = c.align;
        TextLayout layout = run(U"abc\nde");
        EXPECT_EQ(layout.lines[0].left, c.firstLeft);
        EXPECT_EQ(layout.glyphs[0].pen.x, c.firstLeft);
        EXPECT_EQ(layout.glyphs[3].pen.x, c.secondLeft);
    }

    // Without dimensions, shorter lines align inside the widest one.
    options = TextLayoutOptions();
    options.hAlign = TextHAlignment::RIGHT;
    TextLayout layout = run(U"abcd\nab");
    EXPECT_EQ(layout.contentSize.width, 40.f);
    EXPECT_EQ(layout.lines[1].left, 20.f);
}

// Two lines take 40 of the 100, leaving 60 spare. The first line's top is at 100, at 100 - 30 = 70
// when centred, or at 100 - 60 = 40 at the bottom.
TEST_F(TextLayoutTest, VerticalAlignmentInsideSetHeight)
{
    options.dimensions = Size(0.f, 100.f);
    struct Case {
        TextVAlignment align;
        float top;
    } cases[] = {
        {TextVAlignment::TOP, 100.f},
        {TextVAlignment::CENTER, 70.f},
        {TextVAlignment::BOTTOM, 40.f},
    };
    for (const Case& c : cases) {
        options.vAlign = c.align;
        TextLayout layout = run(U"ab\ncd");
        EXPECT_EQ(layout.contentSize, Size(20.f, 100.f));
        EXPECT_EQ(layout.lines[0].top, c.top);
        EXPECT_EQ(layout.glyphs[0].pen.y, c.top - 15.f);
    }
}

} // namespace
