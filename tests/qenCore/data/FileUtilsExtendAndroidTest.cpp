#include "qenCore/data/FileUtilsExtendAndroid.h"

#include "qenCore/data/FileEncryptManager.h"
#include "qenCore/data/InputStream.h"

#include "tests/support/DataFileWriters.h"
#include "tests/support/ResourceFolder.h"

#include <gtest/gtest.h>

namespace {

using testsupport::maskLeadingBytes;
using testsupport::splitFileMeta;

class FileUtilsExtendAndroidTest : public ::testing::Test {
protected:
    std::string read(const std::string& name) const
    {
        const engine::Bytes data = engine::FileUtils::getInstance()->getDataFromFile(name);
        const std::string text = engine::FileUtils::getInstance()->getStringFromFile(name);
        EXPECT_EQ(std::string(data.begin(), data.end()), text) << "bytes and text must agree";
        return text;
    }

    testsupport::ResourceFolder folder{new cc::FileUtilsExtendAndroid()};
};

TEST_F(FileUtilsExtendAndroidTest, FileWithoutDescriptionIsReadUnchanged)
{
    folder.write("a.bin", std::string("plain\0data", 10));
    EXPECT_EQ(read("a.bin"), std::string("plain\0data", 10));
    EXPECT_EQ(read("missing.bin"), "");
}

TEST_F(FileUtilsExtendAndroidTest, SplitFilesAreRebuilt)
{
    struct Case {
        const char* name;
        uint16_t mask;
        int8_t maskedBytes;
        std::string first;
        std::string second;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"no masked bytes joins the parts", 0x1234, 0, "head", "tail", "headtail"},
        {"leading bytes unmasked", 0x12A5, 3, "abcdef", "XYZ", "abcdefXYZ"},
        {"more masked bytes than the first part", 0x0077, 100, "ab", "cd", "abcd"},
        {"negative count masks nothing", 0x0077, -4, "ab", "cd", "abcd"},
        {"empty second part", 0x0001, 2, "only", "", "only"},
        {"empty first part", 0x0001, 2, "", "rest", "rest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t shipped = c.maskedBytes > 0 ? static_cast<std::size_t>(c.maskedBytes) : 0;
        folder.write("parts/one.p", maskLeadingBytes(c.first, c.mask, shipped));
        folder.write("parts/two.p", c.second);
        folder.write("data/file.bin.meta", splitFileMeta(c.mask, c.maskedBytes, "parts/one.p", "parts/two.p"));
        EXPECT_EQ(read("data/file.bin"), c.expected);
    }
}

TEST_F(FileUtilsExtendAndroidTest, InputStreamReadsTheRebuiltFile)
{
    testsupport::BigEndianWriter record;
    record.WriteJInt32(0x01020304).WriteStringUTF8("text");
    const std::string whole = record.str();
    folder.write("p1", maskLeadingBytes(whole.substr(0, 5), 0x3C, 5));
    folder.write("p2", whole.substr(5));
    folder.write("gamedata.bin.meta", splitFileMeta(0x3C, 5, "p1", "p2"));

    cc::InputStream stream("gamedata.bin");
    ASSERT_TRUE(stream.valid());
    EXPECT_EQ(stream.ReadJInt32(), 0x01020304);
    EXPECT_EQ(stream.ReadStringUTF8(), "text");
    EXPECT_FALSE(stream.failed());
}

TEST_F(FileUtilsExtendAndroidTest, BrokenOrUnsafeDescriptionsRebuildNothing)
{
    const std::string outside = folder.writablePath() + "secret";
    folder.write("p", "part");
    struct Case {
        const char* name;
        std::string meta;
    };
    const std::vector<Case> cases = {
        {"missing first part", splitFileMeta(1, 0, "nothere", "p")},
        {"missing second part", splitFileMeta(1, 0, "p", "nothere")},
        {"absolute part path", splitFileMeta(1, 0, "/etc/hostname", "p")},
        {"part path in the writable folder", splitFileMeta(1, 0, "p", outside)},
        {"part path leaving the root", splitFileMeta(1, 0, "../escape", "p")},
        {"part path leaving the root with backslashes", splitFileMeta(1, 0, "p", "a\\..\\..\\escape")},
        {"empty part path", splitFileMeta(1, 0, "", "p")},
        {"description cut short", splitFileMeta(1, 0, "p", "p").substr(0, 9)},
        {"empty description", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("f.bin", "the plain file is not used when a description exists");
        folder.write("f.bin.meta", c.meta);
        EXPECT_EQ(read("f.bin"), "");
        EXPECT_TRUE(cc::InputStream("f.bin").invalid());
    }
}

TEST_F(FileUtilsExtendAndroidTest, PartsAreReadWithoutTheirOwnDescriptions)
{
    // A description naming its own file as a part must not recurse: parts are read plain.
    folder.write("loop.bin", "plain");
    folder.write("loop.bin.meta", splitFileMeta(0, 0, "loop.bin", "loop.bin"));
    EXPECT_EQ(read("loop.bin"), "plainplain");
}

TEST(FileEncryptManager, ActiveInstallsTheDelegateOnce)
{
    testsupport::ResourceFolder folder;
    cc::FileEncryptManager::reset();
    cc::FileEncryptManager::active();
    EXPECT_TRUE(cc::FileEncryptManager::isActive());
    engine::FileUtils* installed = engine::FileUtils::getInstance();
    EXPECT_NE(dynamic_cast<cc::FileUtilsExtendAndroid*>(installed), nullptr);
    cc::FileEncryptManager::active();
    EXPECT_EQ(engine::FileUtils::getInstance(), installed);
}

} // namespace
