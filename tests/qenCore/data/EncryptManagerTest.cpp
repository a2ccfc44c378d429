#include "qenCore/data/EncryptManager.h"

#include "engine/base/RefPtr.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "tests/support/DataFileWriters.h"
#include "tests/support/ResourceFolder.h"

#include <cstdio>

#include <gtest/gtest.h>

namespace {

engine::Bytes bytesOf(const std::string& text)
{
    return engine::Bytes(text.begin(), text.end());
}

TEST(EncryptManager, ContainerPathReplacesTheLastExtension)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ui/title.png", "ui/title.bin"},
        {"vfs/a.b.jpg", "vfs/a.b.bin"},
        {"noextension", "noextension"},
        {"dir.v2/file", "dir.bin"}, // everything from the last "." goes, even a folder's
        {"trailing.", "trailing.bin"},
    };
    for (const auto& c : cases) EXPECT_EQ(cc::EncryptManager::containerPathForImage(c.first), c.second) << c.first;
}

TEST(EncryptManager, BothContainerFormsGiveBackTheImageFile)
{
    const std::string png = testsupport::makePng(2, 1, {0xFF0000FFu, 0x00FF0080u});
    EXPECT_EQ(cc::EncryptManager::imageFileFromContainer(bytesOf(testsupport::pngContainer(png))), bytesOf(png));
    EXPECT_EQ(cc::EncryptManager::imageFileFromContainer(bytesOf(testsupport::imageContainer(1, png))), bytesOf(png));
}

TEST(EncryptManager, UnreadableContainersGiveNothing)
{
    testsupport::BigEndianWriter negative;
    negative.WriteJInt32(-1).WriteJInt32(1).WriteBytes("abc");
    testsupport::BigEndianWriter tooLong;
    tooLong.WriteJInt32(100).WriteJInt32(1).WriteBytes("abc");
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"unknown form", testsupport::imageContainer(2, "data")},
        {"negative length", negative.str()},
        {"length beyond the data", tooLong.str()},
        {"header cut short", testsupport::imageContainer(1, "x").substr(0, 6)},
        {"empty", ""},
    };
    for (const auto& c : cases) EXPECT_TRUE(cc::EncryptManager::imageFileFromContainer(bytesOf(c.second)).empty()) << c.first;
}

class EncryptImageTest : public ::testing::Test {
protected:
    void SetUp() override { engine::TextureCache::destroyInstance(); }
    void TearDown() override { engine::TextureCache::destroyInstance(); }

    static std::vector<unsigned char> pixelsOf(const engine::Image* image)
    {
        return std::vector<unsigned char>(image->getData(), image->getData() + image->getDataLen());
    }

    testsupport::ResourceFolder folder;
    const std::string png = testsupport::makePng(2, 2, {0xFF0000FFu, 0x00FF00FFu, 0x0000FF80u, 0xFFFFFF00u});
};

TEST_F(EncryptImageTest, BothFormsDecodeToTheSamePixelsAsTheFile)
{
    engine::RefPtr<engine::Image> original = engine::adoptRef(new engine::Image());
    ASSERT_TRUE(original->initWithImageData(bytesOf(png).data(), png.size()));

    folder.write("ui/title.bin", testsupport::pngContainer(png));
    folder.write("ui/whole.bin", testsupport::imageContainer(1, png));
    for (const char* name : {"ui/title.png", "ui/whole.jpg"}) {
        SCOPED_TRACE(name);
        engine::Texture2D* texture = cc::EncryptManager::addEncryptImage(name);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelsWide(), 2);
        EXPECT_EQ(texture->getPixelsHigh(), 2);
        EXPECT_EQ(pixelsOf(texture->getImage()), pixelsOf(original.get()));
    }
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey("ui/title.bin"), nullptr);
}

TEST_F(EncryptImageTest, SecondRequestComesFromTheCache)
{
    const std::string path = folder.write("ui/title.bin", testsupport::pngContainer(png));
    engine::Texture2D* first = cc::EncryptManager::addEncryptImage("ui/title.png");
    ASSERT_NE(first, nullptr);
    std::remove(path.c_str()); // a second read would fail now
    EXPECT_EQ(cc::EncryptManager::addEncryptImage("ui/title.png"), first);
}

TEST_F(EncryptImageTest, MissingOrUndecodableContainersGiveNoTexture)
{
    folder.write("ui/bad.bin", testsupport::imageContainer(1, "not an image"));
    folder.write("ui/cut.bin", testsupport::pngContainer(png.substr(0, png.size() - 20) + std::string(12, '\0')));
    EXPECT_EQ(cc::EncryptManager::addEncryptImage("ui/none.png"), nullptr);
    EXPECT_EQ(cc::EncryptManager::addEncryptImage("ui/bad.png"), nullptr);
    EXPECT_EQ(cc::EncryptManager::addEncryptImage("ui/cut.png"), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureCount(), 0u);
}

} // namespace
