/*
 * Places sprites in the fixture's scene, draws a frame and compares single pixels with colours
 * worked out by hand. Screen pixels count y upwards from the lower left, while texture rectangles
 * and image pixels count downwards from the top left, so both directions meet within one test.
 * Textures come either from generated images, held in locals until the drawing is done, or from
 * files added as resources. Pixels are read after drawFrame(), since adding a child draws nothing
 * by itself.
 */
#include "engine/2d/Layer.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/renderer/TextureCache.h"

#include "tests/support/PictureWriter.h"
#include "tests/support/PlistWriter.h"
#include "tests/support/RenderingTest.h"

using namespace engine;
using testsupport::colorNear;
using testsupport::quadrantImage;
using testsupport::solidImage;
using testsupport::textureOf;

namespace {

class SpriteTest : public testsupport::RenderingTest {
protected:
    const Color4B red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    const Color4B black{0, 0, 0, 255};
};

} // namespace

TEST_F(SpriteTest, RotatedScaledHalfTransparentSpriteOverAColourLayer)
{
    scene->addChild(LayerColor::create(blue));
    auto tex = textureOf(solidImage(10, 10, red).get());
    Sprite* sprite = Sprite::createWithTexture(tex.get());
    sprite->setPosition(50, 50);
    // The 10×10 picture becomes 20×20 around its centre at (50, 50). Turned by 45 degrees, its
    // tips lie 10 * 1.414 = 14.1 from the centre.
    sprite->setScale(2.f);
    sprite->setRotation(45.f);
    // 128 of 255 is about one half: red gives 128, and the blue below keeps 255 - 128 = 127.
    sprite->setOpacity(128);
    scene->addChild(sprite);
    drawFrame();

    // Half red over blue in the middle of the 20 × 20 diamond.
    EXPECT_TRUE(colorNear(pixelAt(50, 50), {128, 0, 127, 255}));
    EXPECT_TRUE(colorNear(pixelAt(50, 62), {128, 0, 127, 255})); // towards the top tip (14.1 away)
    // 11 to the right of the centre is outside the unturned square, which ends at 10, but inside
    // the tip at 14.1.
    EXPECT_TRUE(colorNear(pixelAt(61, 50), {128, 0, 127, 255}));
    // The diamond holds points whose distances across and upwards add up to at most 14.1; here 9 +
    // 9 = 18.
    EXPECT_EQ(pixelAt(59, 59), blue); // where the unrotated square's corner would be
    EXPECT_EQ(pixelAt(50, 66), blue);
}

TEST_F(SpriteTest, AdditiveSpritesAddUp)
{
    // Additive blending adds to what is already there, so the backdrop has to be black for the
    // sums to come out as the plain colours.
    scene->addChild(LayerColor::create(black));
    auto redTex = textureOf(solidImage(20, 20, {200, 0, 0, 255}).get());
    auto greenTex = textureOf(solidImage(20, 20, {0, 200, 0, 255}).get());
    Sprite* a = Sprite::createWithTexture(redTex.get());
    Sprite* b = Sprite::createWithTexture(greenTex.get());
    // The first sprite covers x from 30 to 50 and the second from 40 to 60, so x = 35, 45 and 57
    // read the first, the overlap and the second.
    a->setPosition(40, 50);
    b->setPosition(50, 50);
    a->setBlendFunc(BlendFunc::additive());
    b->setBlendFunc(BlendFunc::additive());
    scene->addChild(a);
    scene->addChild(b);
    drawFrame();
    EXPECT_EQ(pixelAt(35, 50), Color4B(200, 0, 0, 255));
    // Ordinary blending would show the later, opaque green sprite alone here; red stays because
    // the two are added.
    EXPECT_EQ(pixelAt(45, 50), Color4B(200, 200, 0, 255));
    EXPECT_EQ(pixelAt(57, 50), Color4B(0, 200, 0, 255));
}

TEST_F(SpriteTest, TextureRectFlipsAndTint)
{
    // The colours go top left, top right, bottom left, bottom right.
    auto tex = textureOf(quadrantImage(20, 20, red, green, blue, white).get());
    Sprite* whole = Sprite::createWithTexture(tex.get());
    whole->setAnchorPoint(Vec2());
    whole->setPosition(0, 0);
    // The flip mirrors the picture inside its own box; the sprite still covers 0 to 20.
    whole->setFlippedX(true);
    scene->addChild(whole);
    Sprite* part = Sprite::createWithTexture(tex.get(), Rect(10, 0, 10, 10)); // the top-right quadrant
    part->setAnchorPoint(Vec2());
    part->setPosition(50, 0);
    scene->addChild(part);
    Sprite* tinted = Sprite::createWithTexture(tex.get(), Rect(10, 10, 10, 10)); // bottom-right: white
    tinted->setAnchorPoint(Vec2());
    tinted->setPosition(80, 0);
    // The tint multiplies channel by channel, so a white texel takes on exactly the tint colour.
    tinted->setColor({0, 128, 255});
    scene->addChild(tinted);
    drawFrame();

    EXPECT_EQ(pixelAt(3, 17), green); // mirrored: the top-right quadrant on the left
    EXPECT_EQ(pixelAt(17, 17), red);
    EXPECT_EQ(pixelAt(3, 3), white);
    EXPECT_EQ(part->getContentSize(), Size(10, 10));
    EXPECT_EQ(pixelAt(55, 5), green);
    EXPECT_EQ(pixelAt(85, 5), Color4B(0, 128, 255, 255));
}

TEST_F(SpriteTest, SetTextureKeepsTheRectangle)
{
    auto big = textureOf(solidImage(40, 40, red).get());
    auto other = textureOf(solidImage(40, 40, green).get());
    Sprite* sprite = Sprite::createWithTexture(big.get(), Rect(0, 0, 8, 6));
    // Swapping the texture must not widen the sprite to the new picture: the 8×6 rectangle stays
    // although the texture is 40×40.
    sprite->setTexture(other.get());
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 8, 6));
    EXPECT_EQ(sprite->getTexture(), other.get());

    // A sprite created without a texture has no rectangle to keep, so its first texture sets both
    // rectangle and size to the full 40×40.
    Sprite* empty = Sprite::create();
    empty->setTexture(other.get());
    EXPECT_EQ(empty->getTextureRect(), Rect(0, 0, 40, 40));
    EXPECT_EQ(empty->getContentSize(), Size(40, 40));
}

TEST_F(SpriteTest, MissingOrBrokenPicturesGiveNoSprite)
{
    std::string png = testsupport::pngBytes(*solidImage(4, 4, red));
    addResource("img/ok.png", png);
    // Half of a good file: it is found, but cannot be decoded.
    addResource("img/cut.png", png.substr(0, png.size() / 2));
    // The intact file comes first, to show that loading from this folder works and that the nulls
    // below are due to the bad input.
    EXPECT_NE(Sprite::create("img/ok.png"), nullptr);
    EXPECT_EQ(Sprite::create("img/missing.png"), nullptr);
    EXPECT_EQ(Sprite::create("img/cut.png"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("board/none.png"), nullptr);
    Sprite* sprite = Sprite::create();
    sprite->setSpriteFrame("board/none.png");
    sprite->setTexture("img/missing.png");
    EXPECT_EQ(sprite->getTexture(), nullptr);
    scene->addChild(sprite);
    // No pixel is compared; a sprite without a texture just has to pass through drawing.
    drawFrame();
}

TEST_F(SpriteTest, TrimmedAndRotatedFramesDrawUpright)
{
    // Sheet 30 × 20: frame "a" stored turned clockwise at (0,0) occupying 10 × 20 (a
    // 20 × 10 picture: left half red, right half green); frame "b" trimmed: a 10 × 10 blue
    // square out of a 20 × 20 picture, offset (5, 5) from its centre.
    auto sheet = quadrantImage(30, 20, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0});
    // Frame "a" fills a region 10 wide and 20 high. Turning the picture clockwise moves its left
    // half to the top, hence red above green.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x)
            sheet->setPixel(x, y, y < 10 ? red : green); // top half of the region: the picture's left half
    for (int y = 0; y < 10; ++y)
        for (int x = 20; x < 30; ++x)
            sheet->setPixel(x, y, blue);
    addResource("sheets/parts.png", testsupport::pngBytes(*sheet));
    // The rectangle of a.png gives the upright size, 20×10, although the region in the sheet is
    // 10×20; the rotated flag accounts for the difference.
    addResource("sheets/parts.plist",
                testsupport::texturePackerPlist({{"a.png", Rect(0, 0, 20, 10), true, Vec2(), Size(20, 10), {}},
                                                 {"b.png", Rect(20, 0, 10, 10), false, Vec2(5, 5), Size(20, 20), {}}},
                                                "parts.png"));
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheets/parts.plist"));

    Sprite* a = Sprite::createWithSpriteFrameName("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getContentSize(), Size(20, 10));
    a->setAnchorPoint(Vec2());
    a->setPosition(10, 10);
    scene->addChild(a);
    Sprite* b = Sprite::createWithSpriteFrameName("b.png");
    ASSERT_NE(b, nullptr);
    b->setAnchorPoint(Vec2());
    b->setPosition(50, 50);
    scene->addChild(b);
    drawFrame();

    // The sprite covers x from 10 to 30, so its halves meet at x = 20, with 12 and 27 on either
    // side.
    EXPECT_EQ(pixelAt(12, 15), red);
    EXPECT_EQ(pixelAt(27, 15), green);
    // The trimmed square sits in the upper-right quarter of its 20 × 20 picture.
    EXPECT_EQ(pixelAt(65, 65), blue);
    // The full picture covers 50 to 70 and the blue square 60 to 70, centred on 60 + 5 = 65. The
    // trimmed border draws nothing, so the black background shows.
    EXPECT_EQ(pixelAt(55, 55), Color4B(0, 0, 0, 255));
    EXPECT_EQ(b->getContentSize(), Size(20, 20));
}
