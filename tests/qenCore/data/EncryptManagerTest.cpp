#include "qenCore/data/EncryptManager.h"

#include "tests/support/DataFileWriters.h"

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

} // namespace
