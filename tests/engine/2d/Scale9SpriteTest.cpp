/*
 * Draws nine-part sprites from a generated 30×30 picture and compares the pixels read back, and
 * the inset and size getters, with values worked out by hand. The fixture writes the picture as
 * nine.png into a temporary resource root and empties the texture cache before and after each
 * test, so no texture carries over. A test builds a sprite, sets its size, draws it, and reads
 * pixels afterwards; at() shows whatever was drawn last. The seam test uses its own white texture
 * and position, so it drives the probe directly.
 */
#include "engine/2d/Scale9Sprite.h"

#include "engine/2d/SpriteFrame.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"

#include "tests/support/EngineTest.h"
#include "tests/support/PictureWriter.h"
#include "tests/support/RenderProbe.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using testsupport::RenderProbe;

namespace {

// The nine parts of the test picture, rows from the top.
const Color4B kParts[3][3] = {
    {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}},
    {{255, 255, 0, 255}, {255, 255, 255, 255}, {0, 255, 255, 255}},
    {{255, 0, 255, 255}, {128, 128, 128, 255}, {255, 128, 0, 255}},
};
const Color4B& topLeft() { return kParts[0][0]; }
const Color4B& topEdge() { return kParts[0][1]; }
const Color4B& topRight() { return kParts[0][2]; }
const Color4B& leftEdge() { return kParts[1][0]; }
const Color4B& centre() { return kParts[1][1]; }
const Color4B& bottomLeft() { return kParts[2][0]; }
const Color4B& bottomEdge() { return kParts[2][1]; }

// A 30×30 picture of nine 10×10 blocks.
RefPtr<Image> ninePartImage()
{
    std::vector<unsigned char> bytes(30 * 30 * 4);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // Integer division picks the block: pixel (25, 3) gives kParts[0][2], blue. Picture
            // rows run from the top down while at() counts y upwards, so kParts[2] is what shows
            // at low y.
            const Color4B& c = kParts[y / 10][x / 10];
            // Rows are packed with four bytes a pixel and no padding: pixel (25, 3) starts at byte
            // (3 * 30 + 25) * 4 = 460.
            unsigned char* p = &bytes[static_cast<std::size_t>((y * 30 + x) * 4)];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    RefPtr<Image> image = adoptRef(new Image());
    image->initWithRawData(bytes.data(), bytes.size(), 30, 30);
    return image;
}

// Allows each channel to be off by two, where an exact match would be too strict.
void expectNear(const Color4B& actual, const Color4B& expected)
{
    EXPECT_NEAR(actual.r, expected.r, 2);
    EXPECT_NEAR(actual.g, expected.g, 2);
    EXPECT_NEAR(actual.b, expected.b, 2);
    EXPECT_NEAR(actual.a, expected.a, 2);
}

class Scale9SpriteTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        FileUtils::getInstance()->setResourceRoot(resources.path());
        // The cache is reached through a shared instance, so a texture left under the same name
        // could stand in for the file written below.
        TextureCache::getInstance()->removeAllTextures();
        resources.writeFile("nine.png", testsupport::pngBytes(*ninePartImage()));
    }
    void TearDown() override
    {
        TextureCache::getInstance()->removeAllTextures();
        EngineTest::TearDown();
    }

    // Renders the sprite with its lower-left corner at (5, 5).
    void render(Scale9Sprite* sprite)
    {
        // A zero anchor makes the position mean the lower-left corner; the fixed offset in at()
        // depends on it.
        sprite->setAnchorPoint(Vec2());
        sprite->setPosition(5.f, 5.f);
        probe.render(sprite);
    }
    // Takes sprite coordinates, y upwards from the sprite's lower-left corner: at(85, 55) reads
    // probe pixel (90, 60). Call render() first.
    Color4B at(int x, int y) const { return probe.at(5 + x, 5 + y); }

    testsupport::TempDir resources;
    // Must be larger than the biggest sprite plus its offset: 90×60 at (5, 5) ends at (95, 65),
    // which leaves room to read a pixel outside it.
    RenderProbe probe{110, 80};
};

TEST_F(Scale9SpriteTest, CornersKeepTheirSizeWhenStretched)
{
    // The rectangle is the centre part in picture pixels: starting at 10 and 10 wide, it leaves 30
    // - 10 - 10 = 10 for the right inset.
    Scale9Sprite* sprite = Scale9Sprite::create("nine.png", Rect(10.f, 10.f, 10.f, 10.f));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(30.f, 30.f));
    EXPECT_EQ(sprite->getInsetLeft(), 10.f);
    EXPECT_EQ(sprite->getInsetBottom(), 10.f);
    // The corners stay 10×10, so the columns are cut at x = 10 and 80 and the rows at y = 10 and
    // 50. The pixels below are chosen around these cuts.
    sprite->setPreferredSize(Size(90.f, 60.f));
    render(sprite);

    EXPECT_EQ(at(5, 5), bottomLeft());
    expectNear(at(13, 5), bottomEdge()); // just right of the corner: not a stretched corner
    EXPECT_EQ(at(5, 13), leftEdge());
    EXPECT_EQ(at(85, 55), topRight());
    // x = 76 lies just left of the cut at 80, so a right corner that had been stretched would show
    // here.
    EXPECT_EQ(at(76, 55), topEdge());
    EXPECT_EQ(at(2, 57), topLeft());
    EXPECT_EQ(at(45, 30), centre());
    // If the whole picture were stretched, x = 20 would fall in the first third (0 to 30) and show
    // the left edge's yellow.
    EXPECT_EQ(at(20, 30), centre());
    EXPECT_EQ(at(91, 30), Color4B(0, 0, 0, 255)); // nothing outside the size
}

TEST_F(Scale9SpriteTest, InsetsAsFourSidesAndShrinkingCorners)
{
    Scale9Sprite* sprite = Scale9Sprite::createWithInsets("nine.png", 10.f, 10.f, 10.f, 10.f);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getCapInsets(), Rect(10.f, 10.f, 10.f, 10.f));
    // Smaller than two corners: the corners share the room.
    sprite->setContentSize(Size(10.f, 10.f));
    render(sprite);
    // A width of 10 cannot hold two corners of 10, so they meet at 5: (1, 1) and (8, 8) lie on
    // opposite sides of that middle.
    EXPECT_EQ(at(1, 1), bottomLeft());
    EXPECT_EQ(at(8, 8), topRight());

    // A zero rectangle cuts the picture in thirds.
    Scale9Sprite* thirds = Scale9Sprite::create("nine.png");
    EXPECT_EQ(thirds->getInsetLeft(), 10.f);
    EXPECT_EQ(thirds->getInsetTop(), 10.f);
    // Setting one side leaves the opposite one alone: with 5 on the left and 10 on the right, the
    // centre part grows to 15 of the 30 pixels.
    thirds->setInsetLeft(5.f);
    EXPECT_EQ(thirds->getInsetLeft(), 5.f);
    EXPECT_EQ(thirds->getInsetRight(), 10.f);
}

TEST_F(Scale9SpriteTest, SimpleModeStretchesTheWholePicture)
{
    Scale9Sprite* sprite = Scale9Sprite::create("nine.png", Rect(10.f, 10.f, 10.f, 10.f));
    sprite->setRenderingType(Scale9Sprite::RenderingType::SIMPLE);
    sprite->setContentSize(Size(90.f, 60.f));
    render(sprite);
    // With the default rendering type this same pixel shows the bottom edge. Here the insets play
    // no part: the picture is scaled by 3 across and by 2 upwards.
    EXPECT_EQ(at(13, 5), bottomLeft()); // the corner block is 30 × 20 now
    EXPECT_EQ(at(45, 30), centre());
}

TEST_F(Scale9SpriteTest, SpriteFrameColourAndBadInput)
{
    Texture2D* texture = TextureCache::getInstance()->addImage("nine.png");
    ASSERT_NE(texture, nullptr);
    // The frame is the picture's lower-right 20×20 (centre, right edge, bottom edge, corner).
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(10.f, 10.f, 20.f, 20.f));
    // A centre of zero size is allowed: it leaves insets of 10 on all four sides of the 20×20
    // frame, so the picture is nothing but corners.
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(frame, Rect(10.f, 10.f, 0.f, 0.f));
    ASSERT_NE(sprite, nullptr);
    // The original size is the frame's, not the 30×30 of the whole texture.
    EXPECT_EQ(sprite->getOriginalSize(), Size(20.f, 20.f));
    sprite->setContentSize(Size(40.f, 40.f));
    sprite->setOpacity(128);
    render(sprite);
    // The lower-right corner covers x from 30 to 40 and y from 0 to 10. Its colour (255, 128, 0)
    // at opacity 128 over black gives about (128, 64, 0).
    const Color4B corner = at(35, 5);
    EXPECT_NEAR(corner.r, 128, 2);
    EXPECT_NEAR(corner.g, 64, 2);
    EXPECT_EQ(at(5, 35).g, 128); // top-left of the frame: the picture's white centre, half opaque

    // Each factory reports a missing source by returning null, so callers must check before using
    // the sprite.
    EXPECT_EQ(Scale9Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("no such frame"), nullptr);
    // Insets outside the picture are kept inside it.
    Scale9Sprite* wild = Scale9Sprite::create("nine.png", Rect(-50.f, 25.f, 500.f, -3.f));
    ASSERT_NE(wild, nullptr);
    // The left edge at -50 is moved to 0, and the right edge at -50 + 500 = 450 is moved to 30, so
    // neither side keeps an inset.
    EXPECT_EQ(wild->getInsetLeft(), 0.f);
    EXPECT_EQ(wild->getInsetRight(), 0.f);
    wild->setContentSize(Size(60.f, 60.f));
    // No pixel is compared; the draw has to get through with the out-of-range start and negative
    // height given above.
    render(wild);
}

} // namespace

namespace {

TEST_F(Scale9SpriteTest, PartsMeetWithoutSeamsAtFractionalScales)
{
    // With a single colour all over, a pixel that is not full white can come only from a gap or a
    // blend at a cut.
    auto white = testsupport::textureOf(testsupport::solidImage(30, 30, Color4B(255, 255, 255, 255)).get());
    Scale9Sprite* sprite =
        Scale9Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(white.get(), Rect(0.f, 0.f, 30.f, 30.f)),
                                            Rect(10.f, 10.f, 10.f, 10.f));
    ASSERT_NE(sprite, nullptr);
    sprite->setContentSize(Size(90.f, 60.f));
    sprite->setAnchorPoint(Vec2());
    sprite->setPosition(3.3f, 3.3f);
    sprite->setScale(0.667f); // the inner cuts fall inside pixels
    probe.render(sprite);
    // The scaled sprite spans about 3.3 to 63.3 across and 3.3 to 43.3 upwards. The loops stay
    // inside that, since partly covered pixels at the rim need not be white. Row 20 crosses both
    // upright cuts, and column 30 crosses both level ones.
    for (int x = 5; x < 62; ++x)
        ASSERT_EQ(probe.at(x, 20), Color4B(255, 255, 255, 255)) << "x = " << x;
    for (int y = 5; y < 41; ++y)
        ASSERT_EQ(probe.at(30, y), Color4B(255, 255, 255, 255)) << "y = " << y;
}

} // namespace
