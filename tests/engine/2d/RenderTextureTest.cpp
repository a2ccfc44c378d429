/*
 * Checks drawing into a RenderTexture, and screen capture, by reading the resulting pictures pixel
 * by pixel. Content is drawn by visiting nodes between begin or beginWithClear and end, after
 * which newImage gives the pixels. Images count rows from the top while nodes count y from the
 * bottom, so the expected coordinates are turned over between the two. File saves and captures
 * report through a callback, which the tests let arrive by drawing one more frame.
 */
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Layer.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/ScreenCapture.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/NullRenderer.h"

#include "tests/support/PictureWriter.h"
#include "tests/support/RenderingTest.h"

using namespace engine;
using testsupport::colorNear;

namespace {

class RenderTextureTest : public testsupport::RenderingTest {
protected:
    // A render texture of 40 × 30 with a red 10 × 10 square at its lower-left corner and a
    // green one at its top-right corner.
    RenderTexture* paintedTexture()
    {
        RenderTexture* rt = RenderTexture::create(40, 30);
        LayerColor* low = LayerColor::create(red, 10, 10);
        LayerColor* high = LayerColor::create(green, 10, 10);
        high->setPosition(30, 20);
        // The squares must be visited between this call and end, as only then do they land in the
        // texture and not on the frame.
        rt->beginWithClear(0, 0, 1, 0.5f);
        low->visit();
        high->visit();
        rt->end();
        return rt;
    }
    // The clear colour (0, 0, 1) with alpha 0.5 reads back as 128 in both blue and alpha: the
    // stored colour is already multiplied by its alpha.
    const Color4B red{255, 0, 0, 255}, green{0, 255, 0, 255}, halfBlue{0, 0, 128, 128};
};

} // namespace

TEST_F(RenderTextureTest, NewImageIsUprightAndTheSpriteShowsItUpright)
{
    RenderTexture* rt = paintedTexture();
    // The image comes with a reference that belongs to the caller; adoptRef takes it over without
    // adding another, so it is released once.
    RefPtr<Image> image = adoptRef(rt->newImage());
    ASSERT_TRUE(image);
    // A point 2 above the bottom of a picture 30 high is in row 30 - 1 - 2 = 27.
    EXPECT_EQ(image->getPixel(2, 27), red);    // lower-left (rows from the top)
    EXPECT_EQ(image->getPixel(37, 2), green);  // top-right
    EXPECT_EQ(image->getPixel(20, 15), halfBlue);
    EXPECT_TRUE(rt->getSprite()->isFlippedY());

    rt->setPosition(50, 50); // the sprite is centred on the node
    scene->addChild(rt);
    drawFrame();
    // Centred on (50, 50), the picture covers x from 30 to 70 and y from 35 to 65, so the samples
    // lie 2 pixels inside its lower-left and top-right corners.
    EXPECT_EQ(pixelAt(32, 37), red);
    EXPECT_EQ(pixelAt(68, 63), green);
    EXPECT_TRUE(colorNear(pixelAt(50, 50), {0, 0, 128, 255}));
}

TEST_F(RenderTextureTest, SavedPngReadsBackEqualAndTheCallbackWaitsAFrame)
{
    // A counted reference holds the texture across drawFrame, since it is read again afterwards.
    RefPtr<RenderTexture> rt = paintedTexture();
    std::string reported = "not called";
    // The callback writes to locals by reference, so the frame that runs it has to be drawn before
    // this test returns.
    ASSERT_TRUE(rt->saveToFile("ScreenShot_0001.png", true, [&](RenderTexture* self, const std::string& path) {
        EXPECT_EQ(self, rt.get());
        reported = path;
    }));
    EXPECT_EQ(reported, "not called");
    drawFrame();
    EXPECT_EQ(reported, writable.path() + "ScreenShot_0001.png");

    Image back;
    ASSERT_TRUE(back.initWithImageFile(reported));
    RefPtr<Image> image = adoptRef(rt->newImage());
    // The lengths must match first, because the comparison reads as many bytes from the second
    // image as the first one has.
    ASSERT_EQ(back.getDataLen(), image->getDataLen());
    EXPECT_TRUE(std::equal(back.getData(), back.getData() + back.getDataLen(), image->getData()));
}

TEST_F(RenderTextureTest, SavingOutsideTheWritableFolderFailsAndSaysSo)
{
    RenderTexture* rt = paintedTexture();
    std::string reported = "not called";
    // A refused path returns false, and the callback is still made, with an empty path in place of
    // a file name.
    EXPECT_FALSE(rt->saveToFile("../escape.png", true, [&](RenderTexture*, const std::string& path) { reported = path; }));
    drawFrame();
    EXPECT_EQ(reported, "");
}

TEST_F(RenderTextureTest, DrawingWithTheNullRendererIsRecordedAsATarget)
{
    NullRenderer recorder;
    director().setRenderer(&recorder);
    recorder.beginFrame();
    RenderTexture* rt = paintedTexture();
    const auto& records = recorder.getRecords();
    // The four records are the push of the target, the two squares and the pop.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].kind, NullRenderer::Kind::PushRenderTarget);
    EXPECT_TRUE(records[0].mapping.bottomUp);
    EXPECT_EQ(records[1].targetDepth, 1);
    EXPECT_EQ(records[3].kind, NullRenderer::Kind::PopRenderTarget);
    RefPtr<Image> image = adoptRef(rt->newImage());
    // This renderer records the squares but does not paint them, so even the corner that would be
    // red holds the clear colour.
    EXPECT_EQ(image->getPixel(2, 27), halfBlue); // only the clear colour
}

TEST_F(RenderTextureTest, ScreenCaptureWritesTheRunningScene)
{
    scene->addChild(LayerColor::create(red, 50, 100));
    bool ok = false;
    std::string path;
    // The capture is only requested here; the next frame carries it out and calls back, so the
    // results are read after drawFrame.
    screen::captureScreen([&](bool succeeded, const std::string& written) {
        ok = succeeded;
        path = written;
    }, "shot.png");
    drawFrame();
    ASSERT_TRUE(ok);
    Image shot;
    ASSERT_TRUE(shot.initWithImageFile(path));
    EXPECT_EQ(shot.getWidth(), 100);
    // The layer covers the left 50 of the 100 columns: column 10 is inside it and column 90 shows
    // the cleared background.
    EXPECT_EQ(shot.getPixel(10, 10), red);
    EXPECT_EQ(shot.getPixel(90, 10), Color4B(0, 0, 0, 0)); // cleared to transparent
}

TEST_F(RenderTextureTest, DrawingItsOwnPictureBackIntoItselfReadsTheOldPixels)
{
    // The screenshot-blur idiom: a plain sprite of the render texture's own texture shows it
    // upside down; turned over (rotation skew X of 180) and drawn back it is upright again.
    RenderTexture* rt = paintedTexture();
    Sprite* copy = Sprite::createWithTexture(rt->getSprite()->getTexture());
    copy->setRotationSkewX(180.f);
    copy->setPosition(20, 15);
    rt->begin();
    copy->visit();
    rt->end();
    RefPtr<Image> image = adoptRef(rt->newImage());
    EXPECT_EQ(image->getPixel(2, 27), red);
    EXPECT_EQ(image->getPixel(37, 2), green);
    // The half-transparent blue is drawn over itself: 128 + 128 × (1 - 128 / 255) is about 192,
    // for blue and alpha alike. The opaque squares stay as they were.
    EXPECT_TRUE(colorNear(image->getPixel(20, 15), {0, 0, 192, 192}));

    // Without the turn, the picture replaces itself upside down.
    Sprite* plain = Sprite::createWithTexture(rt->getSprite()->getTexture());
    plain->setPosition(20, 15);
    // Without blending, the copy overwrites the old pixels, so nothing of the upright picture
    // shows through.
    plain->setBlendFunc(BlendFunc::disable());
    rt->begin();
    plain->visit();
    rt->end();
    image = adoptRef(rt->newImage());
    // Red moves from row 27 to row 2, and green from row 2 to row 27.
    EXPECT_EQ(image->getPixel(2, 2), red);
    EXPECT_EQ(image->getPixel(37, 27), green);
}

TEST_F(RenderTextureTest, ClippingWorksInsideARenderTexture)
{
    RenderTexture* rt = RenderTexture::create(40, 30);
    ClippingNode* clip = ClippingNode::create(LayerColor::create(red, 10, 10));
    clip->setPosition(5, 5);
    clip->setInverted(true);
    clip->addChild(LayerColor::create(green, 40, 30));
    // The child moves with the clipping node, so it is shifted back by 5 to cover the whole
    // texture from its corner.
    clip->getChildren()[0]->setPosition(-5, -5);
    rt->beginWithClear(0, 0, 0, 0);
    clip->visit();
    rt->end();
    RefPtr<Image> image = adoptRef(rt->newImage());
    EXPECT_EQ(image->getPixel(8, 30 - 1 - 8), Color4B(0, 0, 0, 0)); // inside the stencil: cut out
    // This point lies outside the stencil, which covers 5 to 15 in both directions; inverted
    // clipping lets the green through there.
    EXPECT_EQ(image->getPixel(2, 30 - 1 - 2), green);
    EXPECT_EQ(image->getPixel(30, 5), green);
}

TEST_F(RenderTextureTest, ClearBetweenBeginAndEndErasesWhatWasDrawn)
{
    RenderTexture* rt = RenderTexture::create(10, 10);
    LayerColor* square = LayerColor::create(red, 4, 4);
    LayerColor* other = LayerColor::create(green, 4, 4);
    other->setPosition(6, 6);
    rt->begin();
    square->visit();
    // The clear takes effect in the order of drawing: it wipes the red square drawn before it and
    // leaves the green one drawn after it.
    rt->clear(0, 0, 1, 1);
    other->visit();
    rt->end();
    RefPtr<Image> image = adoptRef(rt->newImage());
    // Row 8 from the top is y = 1, inside the area the red square had covered, so blue there means
    // the square is gone.
    EXPECT_EQ(image->getPixel(1, 8), Color4B(0, 0, 255, 255));
    EXPECT_EQ(image->getPixel(8, 1), green);
}
