/*
 * Exercises Label with TTF, bitmap and system fonts, checking its layout numbers and the pixels
 * that a RenderProbe reads back. The main fixture points the FileUtils resource root at a
 * temporary folder, so fonts are loaded by relative names from files the tests write there. The
 * font and texture caches are shared singletons and are emptied around each test. Drawing tests
 * usually render a baseline, change a property, render again and compare ink bounds or single
 * pixels. A second fixture draws through a running scene, to see what a change of frame scale does
 * to the glyph texture and the layout.
 */
#include "engine/2d/Label.h"

#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"
#include "engine/text/FontCache.h"

#include "tests/support/BMFontWriter.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PictureWriter.h"
#include "tests/support/RenderProbe.h"
#include "tests/support/RenderingTest.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <iterator>

using namespace engine;
using testsupport::RenderProbe;

namespace {

// Binary mode keeps the font bytes unchanged where text mode would translate line ends. A path
// that cannot be opened yields an empty string, not an error.
std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Gives each test its own resource folder and empty caches, so a font path can be written with new
// bytes without an earlier test's font answering for it.
class LabelTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        // The base class is set up first here and torn down last in TearDown, so the singletons
        // are touched only between those two calls.
        EngineTest::SetUp();
        FileUtils::getInstance()->setResourceRoot(resources.path());
        // The system font doubles as the TTF resource. Its real metrics are not fixed by the
        // tests, which is why they compare widths with each other or use loose bounds instead of
        // exact numbers.
        resources.writeFile("fonts/sans.ttf", readWholeFile(FontCache::kDefaultSystemFont));
        // The caches are emptied after the resource root has changed, so nothing loaded under
        // another root can stay behind for the same relative name.
        FontCache::getInstance().clear();
        TextureCache::getInstance()->removeAllTextures();
    }
    void TearDown() override
    {
        // Fonts and textures from this test's folder must not reach the next test, which uses the
        // same names in another folder.
        FontCache::getInstance().clear();
        TextureCache::getInstance()->removeAllTextures();
        EngineTest::TearDown();
    }

    // A bitmap font of 8×8 white boxes for 'A'..'Z' in the resources, page "fonts/grid.png".
    void writeGridFont(const std::string& name = "fonts/grid.fnt")
    {
        testsupport::FntDescription font = testsupport::makeGridFont('A', 26, 8, 8);
        // The page name is taken relative to the descriptor's folder, so "grid.png" is found as
        // the "fonts/grid.png" written below.
        font.pages = {"grid.png"};
        // Only the order A then V is kerned: "AV" measures 8 + 8 - 2 = 14, while "AB" stays at 16.
        font.kernings.push_back({'A', 'V', -2});
        resources.writeFile(name, testsupport::writeBMFont(font));
        // The page is solid white at the size stated in the descriptor, so a glyph draws as a full
        // block and the ink bounds can be compared exactly with the layout box.
        auto page = testsupport::solidImage(font.scaleW, font.scaleH, Color4B(255, 255, 255, 255));
        resources.writeFile("fonts/grid.png", testsupport::pngBytes(*page));
    }

    // A label placed with its lower-left corner at (x, y).
    static Label* placed(Label* label, float x, float y)
    {
        label->setAnchorPoint(Vec2());
        label->setPosition(x, y);
        return label;
    }

    // As a member, the folder outlives TearDown: the caches are emptied while the files still
    // exist.
    testsupport::TempDir resources;
};

TEST_F(LabelTest, ContentSizeGrowsWithTheText)
{
    Label* label = Label::createWithTTF("a", "fonts/sans.ttf", 24.f);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLabelType(), Label::LabelType::TTF);
    const Size one = label->getContentSize();
    EXPECT_GT(one.width, 5.f);
    EXPECT_GT(one.height, 24.f);

    // The size is read straight after setString with no frame drawn between, so the getter has to
    // reflect the new text by itself.
    label->setString("ab");
    const Size two = label->getContentSize();
    EXPECT_GT(two.width, one.width);
    // The height follows the number of lines, not the letters: "b" rises higher than "a", yet the
    // two heights must be exactly equal.
    EXPECT_EQ(two.height, one.height);

    label->setString("ab\ncd");
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_NEAR(label->getContentSize().height, 2.f * one.height, 1.f);

    // Empty text has no size in either direction. That differs from text without known glyphs,
    // which keeps the height of one line in the bitmap font test.
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_EQ(label->getString(), "");
}

TEST_F(LabelTest, WrapsAtTheMaxLineWidth)
{
    const std::string text = "The quick brown fox jumps over the lazy dog";
    Label* label = Label::createWithTTF(TTFConfig("fonts/sans.ttf", 20.f), text);
    ASSERT_NE(label, nullptr);
    // The unwrapped width is the reference for both directions: wrapping must go below it, and
    // switching wrapping off must bring back exactly this value.
    const float single = label->getContentSize().width;
    EXPECT_EQ(label->getStringNumLines(), 1);

    label->setMaxLineWidth(150.f);
    EXPECT_GT(label->getStringNumLines(), 2);
    EXPECT_LE(label->getContentSize().width, 150.f);
    EXPECT_LT(label->getContentSize().width, single);

    // The maximum line width of 150 is still set here; with wrapping off it must no longer break
    // the line.
    label->enableWrap(false);
    EXPECT_EQ(label->getStringNumLines(), 1);
    EXPECT_EQ(label->getContentSize().width, single);
}

TEST_F(LabelTest, DrawsItsGlyphsAndAlignmentShiftsThem)
{
    RenderProbe probe(240, 60);
    // The box spans x from 20 to 220 and y from 5 to 55. The expected positions follow from it:
    // left edge 20, centre 20 + 100 = 120, right edge 220.
    Label* label = placed(Label::createWithTTF("Hi", "fonts/sans.ttf", 30.f, Size(200.f, 50.f)), 20.f, 5.f);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(200.f, 50.f));

    probe.render(label);
    const Rect left = probe.inkBounds();
    ASSERT_GT(left.size.width, 10.f);
    // The tolerance leaves room for the blank space a font puts beside its letters.
    EXPECT_NEAR(left.getMinX(), 20.f, 4.f);
    EXPECT_GT(left.getMaxY(), 40.f); // top alignment: ink near the top of the box

    label->setHorizontalAlignment(TextHAlignment::CENTER);
    probe.render(label);
    const Rect centre = probe.inkBounds();
    EXPECT_NEAR(centre.getMidX(), 120.f, 3.f);
    // Alignment may move the ink but not change it, so the width is compared with the left-aligned
    // one; one pixel is allowed for a different subpixel position.
    EXPECT_NEAR(centre.size.width, left.size.width, 1.f);

    label->setAlignment(TextHAlignment::RIGHT, TextVAlignment::BOTTOM);
    probe.render(label);
    const Rect right = probe.inkBounds();
    EXPECT_NEAR(right.getMaxX(), 220.f, 4.f);
    // The box starts at y = 5, so bottom-aligned ink has to begin close above it, while the
    // top-aligned text reached above 40.
    EXPECT_LT(right.getMinY(), 20.f);
}

TEST_F(LabelTest, TextColourNodeColourAndOpacityTintThePixels)
{
    RenderProbe probe(120, 60);
    Label* label = placed(Label::createWithTTF("I", "fonts/sans.ttf", 48.f), 10.f, 0.f);
    ASSERT_NE(label, nullptr);
    label->setTextColor(Color4B(255, 0, 0, 255));
    probe.render(label);
    const Rect ink = probe.inkBounds();
    ASSERT_GT(ink.size.height, 20.f);
    // The middle of the ink lies inside the stem of the "I", away from its softened edges, so the
    // exact colour can be expected. The glyph does not move when recoloured, so the same point
    // serves again below.
    const int x = static_cast<int>(ink.getMidX()), y = static_cast<int>(ink.getMidY());
    EXPECT_EQ(probe.at(x, y), Color4B(255, 0, 0, 255));

    // The colours multiply: white text times a green node leaves pure green. At opacity 128 over
    // the black background, green becomes 255 × 128 / 255 = 128 and red stays 0.
    label->setTextColor(Color4B(255, 255, 255, 255));
    label->setColor(Color3B(0, 255, 0));
    label->setOpacity(128);
    probe.render(label);
    const Color4B tinted = probe.at(x, y);
    EXPECT_NEAR(tinted.g, 128, 2);
    EXPECT_EQ(tinted.r, 0);
}

TEST_F(LabelTest, OutlineAndShadowPaintAroundTheGlyphs)
{
    RenderProbe probe(120, 80);
    Label* plain = placed(Label::createWithTTF("I", "fonts/sans.ttf", 48.f), 20.f, 10.f);
    probe.render(plain);
    // The ink of the plain letter is the map for the labels below, which use the same text, size
    // and position; sample points are taken relative to it.
    const Rect ink = probe.inkBounds();
    ASSERT_GT(ink.size.width, 2.f);
    const int midY = static_cast<int>(ink.getMidY());

    Label* outlined = placed(Label::createWithTTF("I", "fonts/sans.ttf", 48.f), 20.f, 10.f);
    outlined->enableOutline(Color4B(0, 0, 255, 255), 3);
    EXPECT_TRUE(outlined->isOutlineEnabled());
    EXPECT_EQ(outlined->getContentSize(), plain->getContentSize()); // effects do not resize
    probe.render(outlined);
    // Two pixels left of the plain ink is outside the letter but inside an outline 3 wide, so only
    // the outline can colour it.
    const Color4B border = probe.at(static_cast<int>(ink.getMinX()) - 2, midY);
    EXPECT_GT(border.b, 200);
    EXPECT_LT(border.r, 50);

    Label* shadowed = placed(Label::createWithTTF("I", "fonts/sans.ttf", 48.f), 20.f, 10.f);
    // The shadow is a copy moved 6 right and 6 down, without blur. The sample 3 pixels right of
    // the ink and 6 below its middle therefore hits the copy and misses the letter itself.
    shadowed->enableShadow(Color4B(255, 0, 0, 255), Size(6.f, -6.f), 0);
    probe.render(shadowed);
    const Color4B shadow = probe.at(static_cast<int>(ink.getMaxX()) + 3, midY - 6);
    EXPECT_GT(shadow.r, 200);
    EXPECT_LT(shadow.g, 50);

    shadowed->disableEffect(LabelEffect::SHADOW);
    EXPECT_FALSE(shadowed->isShadowEnabled());
    probe.render(shadowed);
    // The same pixel that was red with the shadow must be dark again, so the effect is gone from
    // the drawing and not just from the flag.
    EXPECT_LT(probe.at(static_cast<int>(ink.getMaxX()) + 3, midY - 6).r, 20);
}

TEST_F(LabelTest, BoldAndUnderlineChangeTheText)
{
    Label* label = Label::createWithTTF("Wide words", "fonts/sans.ttf", 30.f);
    const float regular = label->getContentSize().width;
    label->enableBold();
    EXPECT_TRUE(label->isBold());
    EXPECT_GT(label->getContentSize().width, regular);
    // Called without an argument, it must also end bold; the width has to return to the regular
    // value exactly, with no remainder from the bold layout.
    label->disableEffect();
    EXPECT_FALSE(label->isBold());
    EXPECT_EQ(label->getContentSize().width, regular);

    RenderProbe probe(220, 60);
    placed(label, 0.f, 0.f);
    // None of these letters reaches below the baseline, so without the bar the lowest ink is the
    // foot of the letters and the underline alone can lower it.
    label->setString("a a");
    label->enableUnderline();
    probe.render(label);
    const Rect underlined = probe.inkBounds();
    label->disableEffect(LabelEffect::UNDERLINE);
    probe.render(label);
    EXPECT_LT(underlined.getMinY(), probe.inkBounds().getMinY()); // the bar sits below the letters
}

TEST_F(LabelTest, MissingFontFileFallsBackToTheSystemFont)
{
    // The capture has to exist before the label is created, because the message about the missing
    // file is expected during creation.
    testsupport::LogCapture log;
    Label* label = Label::createWithTTF("abc", "fonts/missing.ttf", 24.f);
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->getContentSize().width, 10.f);
    EXPECT_TRUE(log.contains("fonts/missing.ttf"));
    // The two entry points report differently: the factory hands out a usable label with the
    // fallback font, while setTTFConfig returns false for the same missing file.
    EXPECT_FALSE(label->setTTFConfig(TTFConfig("fonts/missing.ttf", 24.f)));

    // Bytes that are no font fall back the same way.
    resources.writeFile("fonts/broken.ttf", "not a font at all");
    Label* broken = Label::createWithTTF("abc", "fonts/broken.ttf", 24.f);
    EXPECT_GT(broken->getContentSize().width, 10.f);

    Label* system = Label::createWithSystemFont("abc", "Arial", 24.f);
    EXPECT_EQ(system->getLabelType(), Label::LabelType::SYSTEM_FONT);
    // Both labels hold "abc" at 24 points, so equal sizes mean that the fallback and the system
    // label measure with the same font.
    EXPECT_EQ(system->getContentSize(), label->getContentSize());
}

TEST_F(LabelTest, BitmapFontLaysOutAndDrawsEachGlyph)
{
    writeGridFont();
    Label* label = Label::createWithBMFont("fonts/grid.fnt", "ABC");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLabelType(), Label::LabelType::BMFONT);
    EXPECT_EQ(label->getContentSize(), Size(24.f, 8.f));
    label->setString("AV");
    EXPECT_EQ(label->getContentSize(), Size(14.f, 8.f)); // kerning pair

    RenderProbe probe(64, 32);
    placed(label, 4.f, 4.f);
    label->setString("AB");
    probe.render(label);
    EXPECT_EQ(probe.inkBounds(), Rect(4.f, 4.f, 16.f, 8.f));

    // The font's own size is 8, so 16 doubles the layout: two glyphs × 8 × 2 = 32 wide and 16
    // high. The ink has to grow with it from the same corner.
    label->setBMFontSize(16.f);
    EXPECT_EQ(label->getContentSize(), Size(32.f, 16.f));
    probe.render(label);
    EXPECT_EQ(probe.inkBounds(), Rect(4.f, 4.f, 32.f, 16.f));

    // Size 0 goes back to the font's own size. Extra kerning counts between glyphs and not after
    // the last one: 8 + 2 + 8 = 18.
    label->setBMFontSize(0.f);
    label->setAdditionalKerning(2.f);
    EXPECT_EQ(label->getContentSize(), Size(18.f, 8.f));
    label->setString("a?"); // not in the font: an empty line
    EXPECT_EQ(label->getContentSize(), Size(0.f, 8.f));
}

TEST_F(LabelTest, MissingOrDamagedBitmapFontGivesAnEmptyLabel)
{
    RenderProbe probe(32, 32);
    // The length of 30 is passed explicitly because the text begins with a zero byte; built from
    // the bare literal, the string would be empty.
    resources.writeFile("fonts/damaged.fnt", std::string("\x00\x01garbage chars count=9999999\n", 30));
    resources.writeFile("fonts/nopage.fnt", testsupport::writeBMFont(testsupport::makeGridFont('A', 4, 8, 2)));
    // The names stand for a file that does not exist, one that cannot be parsed and two paths
    // leading out of the resource folder. They must all end alike: a label that keeps its text but
    // has no size and no ink.
    for (const char* name : {"fonts/none.fnt", "fonts/damaged.fnt", "../outside.fnt", "/etc/passwd"}) {
        SCOPED_TRACE(name);
        Label* label = Label::createWithBMFont(name, "ABC");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "ABC");
        EXPECT_EQ(label->getContentSize(), Size());
        // A later change of text runs the layout again, which must also cope with having no font.
        label->setString("ABCD");
        EXPECT_EQ(label->getContentSize(), Size());
        probe.render(label);
        EXPECT_EQ(probe.inkBounds(), Rect());
    }

    // A good descriptor whose page picture is missing lays out but draws nothing.
    Label* noPage = Label::createWithBMFont("fonts/nopage.fnt", "AB");
    // The layout needs only the descriptor: 2 × 8 = 16 wide. The picture matters first when
    // drawing.
    EXPECT_EQ(noPage->getContentSize(), Size(16.f, 8.f));
    probe.render(noPage);
    EXPECT_EQ(probe.inkBounds(), Rect());
}

TEST_F(LabelTest, BadInputIsShownNotFatal)
{
    // The bytes FF and C0 never occur in valid UTF-8, and E4 opens a longer sequence that the end
    // of the string cuts off. A length of 5 means that a bad byte counts as one character and does
    // not swallow its neighbour: a, FF, C0, z, E4.
    Label* label = Label::createWithTTF(std::string("a\xFF\xC0z\xE4", 5), "fonts/sans.ttf", 20.f);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getStringLength(), 5);
    EXPECT_GT(label->getContentSize().width, 0.f);
    RenderProbe probe(100, 40);
    // Nothing is asserted about the picture; the check is that rendering gets through.
    probe.render(label);

    // Lengths that are no numbers count as zero; sizes out of range are clamped.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    label->setDimensions(nan, inf);
    label->setLineSpacing(nan);
    label->setAdditionalKerning(inf);
    label->setMaxLineWidth(-5.f);
    EXPECT_EQ(label->getDimensions(), Size());
    // With both dimensions at zero there is no fixed box, so the size comes from the text again.
    EXPECT_GT(label->getContentSize().width, 0.f);
    label->enableShadow(Color4B(0, 0, 0, 255), Size(nan, inf), 1000);
    label->enableOutline(Color4B(0, 0, 0, 255), 1000000);
    probe.render(label);
    Label* huge = Label::createWithTTF("x", "fonts/sans.ttf", 1e9f, Size(1e7f, 1e7f));
    ASSERT_NE(huge, nullptr);
    // A fixed box decides the content size, however large the font size asked for.
    EXPECT_EQ(huge->getContentSize(), Size(1e7f, 1e7f));
    Label* tiny = Label::createWithTTF("x", "fonts/sans.ttf", nan);
    ASSERT_NE(tiny, nullptr);
    probe.render(tiny);
}

} // namespace

namespace {

// Returns a copy of the bytes, so a stored baseline stays as it was while the same probe renders
// further frames.
std::vector<unsigned char> framePixels(RenderProbe& probe)
{
    const Image* frame = probe.renderer().getFrame();
    return std::vector<unsigned char>(frame->getData(), frame->getData() + frame->getDataLen());
}

TEST_F(LabelTest, EveryEffectShowsAndTurnsOffAgain)
{
    // The effect must name what enable switches on, since the loop uses it to switch that effect
    // off again.
    struct Case {
        const char* name;
        std::function<void(Label*)> enable;
        LabelEffect effect;
    };
    const Case cases[] = {
        {"glow", [](Label* l) { l->enableGlow(Color4B(255, 255, 0, 255)); }, LabelEffect::GLOW},
        {"italics", [](Label* l) { l->enableItalics(); }, LabelEffect::ITALICS},
        {"strikethrough", [](Label* l) { l->enableStrikethrough(); }, LabelEffect::STRIKETHROUGH},
        {"underline", [](Label* l) { l->enableUnderline(); }, LabelEffect::UNDERLINE},
        {"outline", [](Label* l) { l->enableOutline(Color4B(255, 0, 0, 255), 2); }, LabelEffect::OUTLINE},
        {"shadow", [](Label* l) { l->enableShadow(Color4B(0, 255, 0, 255)); }, LabelEffect::SHADOW},
        {"bold", [](Label* l) { l->enableBold(); }, LabelEffect::BOLD},
    };
    RenderProbe probe(160, 60);
    Label* label = placed(Label::createWithTTF("Held", "fonts/sans.ttf", 30.f), 20.f, 10.f);
    probe.render(label);
    // The baseline is taken with no effect on, and later frames must equal it byte for byte.
    const std::vector<unsigned char> plain = framePixels(probe);
    // One label passes through the whole table, so a trace left by one effect would also make the
    // following cases fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.enable(label);
        probe.render(label);
        // The vectors are compared inside EXPECT_TRUE so that a failure does not print whole pixel
        // buffers.
        EXPECT_TRUE(framePixels(probe) != plain);
        label->disableEffect(c.effect);
        probe.render(label);
        EXPECT_TRUE(framePixels(probe) == plain);
    }
}

} // namespace

namespace {

// Draws through a scene and a view, because the frame scale under test belongs to the view and not
// to the label.
class LabelFrameScaleTest : public testsupport::RenderingTest {
protected:
    // Rows of the frame holding bright pixels.
    int inkRows() const
    {
        const Image* frame = renderer.getFrame();
        int rows = 0;
        for (int y = 0; y < frame->getHeight(); ++y)
            for (int x = 0; x < frame->getWidth(); ++x)
                if (frame->getPixel(x, y).r > 128) {
                    // A row counts once, at its first bright pixel, and the break moves on to the
                    // next one. The threshold of 128 leaves out the faint edges of the white text.
                    ++rows;
                    break;
                }
        return rows;
    }
};

TEST_F(LabelFrameScaleTest, TextIsDrawnAtTheFrameResolution)
{
    Label* label = Label::createWithSystemFont("I", "", 30.f);
    label->setAnchorPoint(Vec2());
    label->setPosition(10.f, 10.f);
    scene->addChild(label);
    drawFrame();
    const int atOne = inkRows();
    // At scale one a texel equals a point, so this size is both the base for the doubled texture
    // and the layout height expected later.
    const Size texels = label->getTexture()->getContentSize();
    ASSERT_GT(atOne, 15);

    // Two frame pixels per point: the same label, twice the texels, twice the rows.
    useView(200.f, 200.f, 100.f, 100.f);
    // The texture and the rows are looked at only after a frame has been drawn at the new scale of
    // 200 / 100 = 2.
    drawFrame();
    EXPECT_NEAR(label->getTexture()->getContentSize().height, 2.f * texels.height, 2.f);
    EXPECT_NEAR(inkRows(), 2 * atOne, 2);
    EXPECT_EQ(label->getContentSize().height, texels.height); // the layout stays in points
    // The sample point is given in points: the label starts at x = 10, so its middle is 10 plus
    // half its width.
    EXPECT_TRUE(testsupport::colorNear(pixelAt(label->getContentSize().width / 2.f + 10.f, 25.f),
                                       Color4B(255, 255, 255, 255)));
}

} // namespace
