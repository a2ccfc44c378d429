/*
 * Checks how pictures get into memory and out again: raw bytes or an encoded file become an Image
 * holding premultiplied RGBA, and an Image or raw pixels become a Texture2D. The tests without
 * files build their images in place. Those on the fixture go through the FileUtils and
 * TextureCache singletons, which are torn down and rebuilt around each test so that no path or
 * cached texture leaks into the next one. Refused input is tested as closely as good input: a
 * failed load must leave the image empty, and the cache without an entry.
 */
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

#include "tests/support/PictureWriter.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The two directories are members, so they are made before SetUp reads their paths and outlive
// TearDown, where the singletons that use those paths are destroyed.
class ImageFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old instance has to go before the paths are set, since getInstance() would otherwise
        // hand back one still configured by an earlier test.
        FileUtils::destroyInstance();
        FileUtils::getInstance()->setResourceRoot(resources.path());
        FileUtils::getInstance()->setWritablePath(writable.path());
        TextureCache::destroyInstance();
    }
    void TearDown() override
    {
        // Tear down in the reverse of the order of use: the cache loads through file paths, so it
        // goes before FileUtils.
        TextureCache::destroyInstance();
        FileUtils::destroyInstance();
    }
    testsupport::TempDir resources;
    testsupport::TempDir writable;
};

// The colour products wrap at 256 in the cast, for example i = 40 gives red 280 - 256 = 24. Raw
// data is premultiplied on load, so the returned pixels are no longer these bytes unless alpha is
// 255.
RefPtr<Image> gradientImage()
{
    // Every alpha from 0 to 255 with varied colours.
    std::vector<unsigned char> bytes(16 * 16 * 4);
    for (int i = 0; i < 256; ++i) {
        bytes[i * 4] = static_cast<unsigned char>(i * 7);
        bytes[i * 4 + 1] = static_cast<unsigned char>(255 - i);
        bytes[i * 4 + 2] = static_cast<unsigned char>(i * 13);
        bytes[i * 4 + 3] = static_cast<unsigned char>(i);
    }
    RefPtr<Image> image = adoptRef(new Image());
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value.
    EXPECT_TRUE(image->initWithRawData(bytes.data(), bytes.size(), 16, 16));
    return image;
}

} // namespace

TEST(Image, RawDataIsPremultiplied)
{
    const unsigned char pixel[4] = {200, 100, 50, 128};
    Image image;
    ASSERT_TRUE(image.initWithRawData(pixel, 4, 1, 1));
    // Each colour channel is scaled by alpha / 255: 200 * 128 / 255 = 100.4, stored as 100, and
    // likewise 50.2 as 50 and 25.1 as 25.
    EXPECT_EQ(image.getPixel(0, 0), Color4B(100, 50, 25, 128));
    Image already;
    // With the last argument true the bytes are taken as already premultiplied and kept as given,
    // even though red 200 is more than alpha 128.
    ASSERT_TRUE(already.initWithRawData(pixel, 4, 1, 1, 8, true));
    EXPECT_EQ(already.getPixel(0, 0), Color4B(200, 100, 50, 128));
}

TEST(Image, RawDataOfTheWrongSizeIsRefused)
{
    const unsigned char bytes[12] = {};
    Image image;
    // Four bytes a pixel are needed, so 2 x 2 wants 16 and gets 12. The next two calls cover a
    // zero width and a null pointer.
    EXPECT_FALSE(image.initWithRawData(bytes, sizeof bytes, 2, 2));
    EXPECT_FALSE(image.initWithRawData(bytes, sizeof bytes, 0, 3));
    EXPECT_FALSE(image.initWithRawData(nullptr, 0, 1, 1));
    EXPECT_TRUE(image.isEmpty());
    // Reading a pixel of an empty image gives transparent black rather than reading out of bounds.
    EXPECT_EQ(image.getPixel(0, 0), Color4B(0, 0, 0, 0));
}

// PNG stores straight alpha, so a premultiplied pixel is divided by its alpha on the way out and
// multiplied again on the way in. The gradient has each alpha value once, which exposes rounding
// that loses a step, mostly at low alpha where few premultiplied values exist.
TEST(Image, PngRoundTripKeepsEveryPremultipliedPixel)
{
    RefPtr<Image> original = gradientImage();
    std::string png = testsupport::pngBytes(*original);
    ASSERT_FALSE(png.empty());
    Image decoded;
    ASSERT_TRUE(decoded.initWithImageData(reinterpret_cast<const unsigned char*>(png.data()), png.size()));
    ASSERT_EQ(decoded.getWidth(), 16);
    ASSERT_EQ(decoded.getHeight(), 16);
    EXPECT_EQ(std::vector<unsigned char>(decoded.getData(), decoded.getData() + decoded.getDataLen()),
              std::vector<unsigned char>(original->getData(), original->getData() + original->getDataLen()));
}

TEST(Image, JpegDecodesToTheSameColours)
{
    // JPEG is lossy and has no alpha channel, so the quadrants are opaque and the checks below are
    // bounds, not equalities. The sampled points (3, 3) and (12, 12) lie inside their 8 x 8
    // quadrants, away from the edges where colours bleed.
    RefPtr<Image> original = testsupport::quadrantImage(16, 16, {250, 10, 10, 255}, {10, 250, 10, 255},
                                                        {10, 10, 250, 255}, {240, 240, 240, 255});
    std::vector<unsigned char> jpeg = original->encodeJpeg(95);
    ASSERT_GT(jpeg.size(), 100u);
    Image decoded;
    ASSERT_TRUE(decoded.initWithImageData(jpeg.data(), jpeg.size()));
    EXPECT_EQ(decoded.getWidth(), 16);
    Color4B c = decoded.getPixel(3, 3);
    EXPECT_GT(c.r, 220);
    EXPECT_LT(c.g, 40);
    EXPECT_EQ(c.a, 255);
    Color4B d = decoded.getPixel(12, 12);
    EXPECT_GT(d.b, 210);
}

TEST(Image, TruncatedOrForeignBytesDoNotDecode)
{
    std::string png = testsupport::pngBytes(*gradientImage());
    const std::string cases[] = {
        png.substr(0, png.size() / 2),
        png.substr(0, 8),
        std::string("not a picture at all"),
        std::string(),
        // Formats the game never ships are refused by signature, before any decoder runs.
        std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>"),
        std::string("BM") + std::string(60, '\0'),
        // A PNG header claiming a picture too large to be real.
        [&png] {
            std::string huge = png;
            // Offset 16 skips the 8-byte signature and the length and type of the first chunk,
            // which leaves the big-endian width and height: 2147483647 by 1. The explicit length 8
            // is needed because the bytes contain zeros that would end a C string early.
            huge.replace(16, 8, std::string("\x7f\xff\xff\xff\x00\x00\x00\x01", 8));
            return huge;
        }(),
    };
    for (const std::string& bytes : cases) {
        Image image;
        // The byte count is printed on failure to tell which case it was.
        EXPECT_FALSE(image.initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
            << bytes.size();
        EXPECT_TRUE(image.isEmpty());
    }
}

TEST_F(ImageFilesTest, SavedPngReadsBackEqual)
{
    RefPtr<Image> original = testsupport::quadrantImage(8, 6, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128},
                                                        {0, 0, 0, 0});
    std::string path = FileUtils::getInstance()->getWritablePath() + "out.png";
    ASSERT_TRUE(original->saveToFile(path));
    Image back;
    ASSERT_TRUE(back.initWithImageFile(path));
    EXPECT_EQ(back.getPixel(0, 0), Color4B(255, 0, 0, 255));
    EXPECT_EQ(back.getPixel(7, 0), Color4B(0, 255, 0, 255));
    // The bottom-left quadrant was given as straight blue 255 with alpha 128, and pixels read back
    // premultiplied: 255 * 128 / 255 = 128. Row 5 is the bottom one, as image rows count from the
    // top.
    EXPECT_EQ(back.getPixel(0, 5), Color4B(0, 0, 128, 128));
    EXPECT_EQ(back.getPixel(7, 5), Color4B(0, 0, 0, 0));
}

TEST_F(ImageFilesTest, TextureCacheLoadsOnceAndRefusesMissingOrBrokenFiles)
{
    std::string png = testsupport::pngBytes(*testsupport::solidImage(4, 2, {10, 20, 30, 255}));
    resources.writeFile("img/ok.png", png);
    // A PNG ends with a 12-byte end chunk, so cutting 20 bytes also reaches into the chunk before
    // it. The signature and header stay intact, and the failure comes only from the missing tail.
    resources.writeFile("img/half.png", png.substr(0, png.size() - 20));
    TextureCache* cache = TextureCache::getInstance();

    Texture2D* texture = cache->addImage("img/ok.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 4);
    EXPECT_EQ(texture->getPixelsHigh(), 2);
    // Pointer equality shows that the second call returns the cached texture instead of loading
    // another.
    EXPECT_EQ(cache->addImage("img/ok.png"), texture);
    EXPECT_EQ(cache->getTextureForKey("img/ok.png"), texture);

    EXPECT_EQ(cache->addImage("img/missing.png"), nullptr);
    EXPECT_EQ(cache->addImage("img/half.png"), nullptr);
    EXPECT_EQ(cache->addImage("../outside.png"), nullptr);
    // The three failed loads above left no entry behind, so only ok.png is counted.
    EXPECT_EQ(cache->getTextureCount(), 1u);

    cache->removeTextureForKey("img/ok.png");
    EXPECT_EQ(cache->getTextureForKey("img/ok.png"), nullptr);
}

TEST_F(ImageFilesTest, ImagesAddedInCodeAreKnownByTheirKey)
{
    const unsigned char white[64] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                     0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                     0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                     0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                     0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    RefPtr<Image> image = adoptRef(new Image());
    ASSERT_TRUE(image->initWithRawData(white, sizeof white, 4, 4));
    TextureCache* cache = TextureCache::getInstance();
    // The key is just a name here: no such file is written, and the lookup below finds the texture
    // by the same string.
    Texture2D* texture = cache->addImage(image.get(), "/qen_4x4_white_image");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache->getTextureForKey("/qen_4x4_white_image"), texture);
    EXPECT_EQ(texture->getPixelsWide(), 4);
    EXPECT_EQ(cache->addImage(nullptr, "other"), nullptr);
}

TEST(Texture2D, RawUploadsInTheUsualFormats)
{
    const unsigned char rgba[8] = {10, 20, 30, 40, 50, 60, 70, 80};
    const unsigned char rgb[6] = {1, 2, 3, 4, 5, 6};
    const unsigned char alpha[2] = {0, 128};
    Texture2D a, b, c, d;
    ASSERT_TRUE(a.initWithData(rgba, sizeof rgba, Texture2D::PixelFormat::RGBA8888, 2, 1));
    // Unlike Image::initWithRawData with its default arguments, the texture keeps RGBA bytes
    // unscaled, so (50, 60, 70, 80) comes back as it went in.
    EXPECT_EQ(a.getImage()->getPixel(1, 0), Color4B(50, 60, 70, 80));
    ASSERT_TRUE(b.initWithData(rgb, sizeof rgb, Texture2D::PixelFormat::RGB888, 1, 2));
    EXPECT_EQ(b.getImage()->getPixel(0, 1), Color4B(4, 5, 6, 255));
    ASSERT_TRUE(c.initWithData(alpha, sizeof alpha, Texture2D::PixelFormat::A8, 2, 1));
    // An A8 value is spread over all four channels, which is white at that alpha in premultiplied
    // form.
    EXPECT_EQ(c.getImage()->getPixel(1, 0), Color4B(128, 128, 128, 128));
    // 2 x 2 pixels of RGBA8888 need 16 bytes and only 8 are given. After this and the RGB565
    // refusal the texture still reports a width of 0.
    EXPECT_FALSE(d.initWithData(rgba, sizeof rgba, Texture2D::PixelFormat::RGBA8888, 2, 2));
    EXPECT_FALSE(d.initWithData(rgba, sizeof rgba, Texture2D::PixelFormat::RGB565, 1, 1));
    EXPECT_EQ(d.getPixelsWide(), 0);
}
