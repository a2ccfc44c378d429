/*
 * Checks taking pictures of the running scene through cc::Tools::screenShot. The fixture puts a
 * red 50 × 50 square in the scene's lower left corner, and the tests read single pixels back to
 * see what was drawn. Unsaved shots reach the callback before the call returns, while saved ones
 * are reported only once a frame has been drawn. Scene y grows upwards and picture y downwards, so
 * sample points look flipped.
 */
#include "qenCore/tools/Tools.h"

#include "engine/2d/Layer.h"
#include "engine/2d/RenderTexture.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/RenderingTest.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class ScreenShotTest : public testsupport::RenderingTest {
protected:
    void SetUp() override
    {
        RenderingTest::SetUp();
        engine::LayerColor* red = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 50.f, 50.f);
        scene->addChild(red);
    }

    // The shot's pixel at (x, y) of the picture, origin top-left.
    static engine::Color4B shotPixel(engine::RenderTexture* texture, int x, int y)
    {
        // newImage() hands over an image that has to be released here, so the pixel is copied out
        // first.
        engine::Image* image = texture->newImage();
        const engine::Color4B pixel = image->getPixel(x, y);
        image->release();
        return pixel;
    }
};

TEST_F(ScreenShotTest, UnsavedShotIsHandedOverAtOnce)
{
    int calls = 0;
    cc::Tools::screenShot(false, [&calls](engine::RenderTexture* texture, const std::string& path) {
        ++calls;
        // A failed ASSERT here leaves only the lambda; the test body goes on to the count below.
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(path.empty());
        engine::Image* image = texture->newImage();
        EXPECT_EQ(image->getWidth(), 100); // the window's size
        image->release();
        // In a picture 100 high, row 90 lies about 10 above the scene's bottom edge, so (10, 90)
        // falls in the red square and (90, 10) outside it.
        EXPECT_TRUE(testsupport::colorNear(shotPixel(texture, 10, 90), {255, 0, 0, 255}));
        EXPECT_TRUE(testsupport::colorNear(shotPixel(texture, 90, 10), {0, 0, 0, 0})); // cleared transparent
    });
    EXPECT_EQ(calls, 1);
}

TEST_F(ScreenShotTest, SavedShotsAreNumberedAndReportedWhenWritten)
{
    std::vector<std::string> paths;
    const auto collect = [&paths](engine::RenderTexture*, const std::string& path) { paths.push_back(path); };
    cc::Tools::screenShot(true, collect);
    cc::Tools::screenShot(true, collect);
    // The callback keeps a reference to `paths`, which therefore has to live until drawFrame() has
    // delivered both reports.
    EXPECT_TRUE(paths.empty());
    drawFrame();
    ASSERT_EQ(paths.size(), 2u);
    int first = 0;
    int second = 0;
    const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    ASSERT_EQ(paths[0].compare(0, folder.size(), folder), 0);
    ASSERT_EQ(std::sscanf(paths[0].c_str() + folder.size(), "ScreenShot_%4d.png", &first), 1);
    ASSERT_EQ(std::sscanf(paths[1].c_str() + folder.size(), "ScreenShot_%4d.png", &second), 1);
    // "%4d" also accepts fewer digits: "ScreenShot_7.png" would scan, but is three characters
    // short. The length check is what demands zero padding.
    EXPECT_EQ(paths[0].size(), folder.size() + std::string("ScreenShot_0000.png").size());
    // Only the difference is compared, so the test does not depend on where the numbering starts.
    EXPECT_EQ(second, first + 1);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(paths[1]));
}

TEST_F(ScreenShotTest, ANodeInsteadOfTheScene)
{
    engine::LayerColor* blue = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 20.f, 20.f);
    blue->setPosition(60.f, 60.f);
    scene->addChild(blue);
    engine::Color4B corner;
    engine::Color4B inside;
    cc::Tools::screenShot(
        false,
        [&](engine::RenderTexture* texture, const std::string&) {
            // This point is red in a shot of the whole scene; transparent here means that the
            // node's sibling was left out.
            corner = shotPixel(texture, 10, 90);
            // The blue square spans 60 to 80 on both axes. Picture row 30 is about scene y 70, so
            // the node is drawn at its place in the scene, not moved to the corner.
            inside = shotPixel(texture, 70, 30);
        },
        blue);
    EXPECT_TRUE(testsupport::colorNear(corner, {0, 0, 0, 0}));
    EXPECT_TRUE(testsupport::colorNear(inside, {0, 0, 255, 255}));
}

} // namespace
