/*
 * Tests TTFFont against the real system font, both through FontCache and from raw file bytes.
 * Because the glyph shapes belong to that font, most checks are bounds or ratios instead of exact
 * numbers. The remaining tests cover how bitmaps relate to the baseline and what happens with
 * unusable bytes or sizes.
 */
#include "engine/text/FontCache.h"
#include "engine/text/TTFFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

using namespace engine;

namespace {

// Binary mode and stream-buffer iterators keep every byte, including whitespace. A file that can't
// be opened gives an empty result, which the callers' assertions catch.
Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(TTFFont, RealMetricsOfTheSystemFont)
{
    RefPtr<TTFFont> font = FontCache::getInstance().getSystemFont(40.f);
    ASSERT_TRUE(font);
    EXPECT_GT(font->getLineHeight(), 40.f);
    EXPECT_GT(font->getAscent(), 20.f);
    EXPECT_LT(font->getAscent(), font->getLineHeight());

    GlyphMetrics i, w, space;
    ASSERT_TRUE(font->getGlyphMetrics(U'i', i));
    ASSERT_TRUE(font->getGlyphMetrics(U'W', w));
    ASSERT_TRUE(font->getGlyphMetrics(U' ', space));
    EXPECT_GT(w.advance, 2.f * i.advance); // proportional, not a fixed fake width
    EXPECT_GT(space.advance, 0.f);
    EXPECT_GT(w.box.size.height, 20.f);
    EXPECT_LT(font->getKerning(U'A', U'V'), 0.f);
    EXPECT_EQ(font->getKerning(U'a', U'b'), 0.f);

    // A bigger size is a bigger font, and the cache hands out one font per size.
    RefPtr<TTFFont> big = FontCache::getInstance().getSystemFont(80.f);
    GlyphMetrics bigW;
    ASSERT_TRUE(big->getGlyphMetrics(U'W', bigW));
    // Doubling the size should double the advance, and the margin of 2 leaves room for rounding.
    EXPECT_NEAR(bigW.advance, 2.f * w.advance, 2.f);
    // Compares pointers: asking for size 80 in between must not replace the cached font of size
    // 40.
    EXPECT_EQ(FontCache::getInstance().getSystemFont(40.f).get(), font.get());
}

// Rows are stored top to bottom, width bytes each, and originY counts the rows above the baseline.
// With an originY of 30, for example, the last inked row would be 29.
TEST(TTFFont, GlyphBitmapSitsOnTheBaseline)
{
    RefPtr<TTFFont> font = FontCache::getInstance().getSystemFont(40.f);
    ASSERT_TRUE(font);
    const GlyphBitmap* bitmap = font->getGlyphBitmap(U'H');
    ASSERT_NE(bitmap, nullptr);
    ASSERT_EQ(bitmap->alpha.size(), static_cast<std::size_t>(bitmap->width * bitmap->height));
    // Stays at -1 if no pixel is inked. The threshold of 128 below ignores faint antialiased
    // edges.
    int lowestInkRow = -1;
    for (int y = 0; y < bitmap->height; ++y)
        for (int x = 0; x < bitmap->width; ++x)
            if (bitmap->alpha[static_cast<std::size_t>(y * bitmap->width + x)] > 128)
                lowestInkRow = std::max(lowestInkRow, y);
    // 'H' stands on the baseline: its last inked row is the row just above it.
    EXPECT_EQ(lowestInkRow, bitmap->originY - 1);
    // A space has metrics but no ink, so there is no bitmap and callers must handle null.
    EXPECT_EQ(font->getGlyphBitmap(U' '), nullptr);
}

TEST(TTFFont, BytesThatAreNoFontGiveNull)
{
    EXPECT_FALSE(TTFFont::createWithData({}, 20.f));
    EXPECT_FALSE(TTFFont::createWithData(Bytes{'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}, 20.f));
    Bytes truncated = readFile(FontCache::kDefaultSystemFont);
    // Makes sure the file was really read and that the resize cuts it, since resizing a shorter
    // buffer would pad it with zeros.
    ASSERT_GT(truncated.size(), 1000u);
    // The real opening bytes remain, so looking at those alone isn't enough to reject the data.
    truncated.resize(200);
    EXPECT_FALSE(TTFFont::createWithData(truncated, 20.f));
}

// A size out of range is not an error: -5 is raised to kMinSize and 1e9 lowered to kMaxSize, and
// getSize reports the value in use.
TEST(TTFFont, SizesAreClamped)
{
    Bytes data = readFile(FontCache::kDefaultSystemFont);
    RefPtr<TTFFont> tiny = TTFFont::createWithData(data, -5.f);
    ASSERT_TRUE(tiny);
    EXPECT_EQ(tiny->getSize(), TTFFont::kMinSize);
    RefPtr<TTFFont> huge = TTFFont::createWithData(data, 1e9f);
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->getSize(), TTFFont::kMaxSize);
}

} // namespace
