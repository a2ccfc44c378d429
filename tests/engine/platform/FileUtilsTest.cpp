/*
 * Exercises file access on real temporary folders: which names are accepted, where reads look,
 * where writes may go, and how a custom reader takes over. Relative reads go through the search
 * folders, or the resource root when none are set, while writes and removals are confined to the
 * writable folder. Each test gets fresh roots plus one folder outside them, so an escape would
 * show up as a real file being read or deleted.
 */
#include "engine/platform/FileUtils.h"

#include "tests/support/TempDir.h"
#include "tests/support/TempFileRoots.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::Bytes;
using engine::FileUtils;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    testsupport::TempFileRoots roots;
    testsupport::TempDir outside;
    // Taken from roots, which must therefore be declared, and so constructed, before it.
    FileUtils* files = &roots.files();
};

TEST_F(FileUtilsTest, RefusesNamesThatLeaveTheRoots)
{
    roots.writeResource("img/a.png", "A");
    outside.writeFile("secret.txt", "S");
    // The outside path ends in a slash, so parent_path() removes just that slash and filename()
    // gives the folder's own name: /tmp/out/ becomes ../out/secret.txt. When both temporary
    // folders share a parent, this points at the existing file.
    const std::string escape = "../" + std::filesystem::path(outside.path()).parent_path().filename().string()
        + "/secret.txt";
    // Spellings of the same few ideas: plain, with backslashes, percent-encoded (%2e is a dot, %2f
    // a slash, %5c a backslash), and encoded twice, where %252e first decodes to %2e. The name
    // with a zero byte is built with its length of 15, since a plain literal would end at that
    // byte.
    const std::string refused[] = {
        "",
        "..",
        "../secret.txt",
        escape,
        "img/../../secret.txt",
        "img/..",
        "img\\..\\..\\secret.txt",
        "..\\secret.txt",
        "%2e%2e/secret.txt",
        "%2E%2e/secret.txt",
        ".%2e/secret.txt",
        "%252e%252e/secret.txt",
        "img/%2e%2e/%2e%2e/secret.txt",
        "img/..%2f..%2fsecret.txt",
        "img%2f%2e%2e%5c%2e%2e%5csecret.txt",
        std::string("img/a.png\0/../x", 15),
        "img/a.png\n",
        "/etc/passwd",
        "\\etc\\passwd",
        outside.path() + "secret.txt",
        roots.resourceRoot() + "../" + "secret.txt",
        roots.resourceRoot() + "img/../img/a.png", // ".." is refused even when it stays inside
    };
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        // Every operation has to refuse the name in its own way: false, empty data, size -1 or an
        // empty path. Checking a single entry point would not show that the others apply the same
        // rule.
        EXPECT_FALSE(files->isFileExist(name));
        EXPECT_TRUE(files->getDataFromFile(name).empty());
        EXPECT_TRUE(files->getStringFromFile(name).empty());
        EXPECT_EQ(files->getFileSize(name), -1);
        EXPECT_EQ(files->fullPathForFilename(name), "");
        EXPECT_FALSE(files->writeStringToFile("x", name));
        EXPECT_FALSE(files->removeFile(name));
        EXPECT_FALSE(files->createDirectory(name));
    }
    EXPECT_EQ(files->getStringFromFile(outside.path() + "secret.txt"), "");
    // Shows that none of the removal attempts above reached the file outside.
    EXPECT_TRUE(std::filesystem::exists(outside.path() + "secret.txt"));
}

TEST_F(FileUtilsTest, AcceptsHarmlessSpellingsAndItsOwnFullPaths)
{
    std::string full = roots.writeResource("img/a.png", "A");
    // Single dots, doubled slashes and backslashes are normalised, so each spelling leads to the
    // same full path.
    for (const std::string name : {"img/a.png", "./img/a.png", "img//a.png", "img\\a.png", "img/./a.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files->getStringFromFile(name), "A");
        EXPECT_EQ(files->fullPathForFilename(name), full);
    }
    EXPECT_EQ(files->getStringFromFile(files->fullPathForFilename("img/a.png")), "A");
    EXPECT_TRUE(files->isDirectoryExist("img"));
    EXPECT_EQ(files->fullPathForFilename("img"), roots.resourceRoot() + "img");
    // A folder does not count as a file, nor a file as a folder, although fullPathForFilename
    // resolves both.
    EXPECT_FALSE(files->isFileExist("img"));
    EXPECT_FALSE(files->isDirectoryExist("img/a.png"));
    EXPECT_EQ(files->getFileSize("img/a.png"), 1);
    EXPECT_EQ(files->fullPathForFilename("img/missing.png"), "");
    // A name with "%" that does not decode to ".." is an ordinary file name.
    roots.writeResource("100%.txt", "P");
    EXPECT_EQ(files->getStringFromFile("100%.txt"), "P");
    // Only a whole segment equal to ".." is refused. "..b" and "c.." are ordinary names, and %2e
    // decodes to a single dot.
    EXPECT_TRUE(FileUtils::isAllowedRelativeName("a/..b/c../%2e"));
    EXPECT_FALSE(FileUtils::isAllowedRelativeName("/a"));
}

TEST_F(FileUtilsTest, SearchFoldersAreTriedInOrder)
{
    roots.writeResource("base/a.txt", "base-a");
    roots.writeResource("base/b.txt", "base-b");
    roots.writeResource("patch/a.txt", "patch-a");
    roots.writeResource("root.txt", "root");
    files->setSearchPaths({"base"});
    // The flag puts the folder in front, so patch hides base where both have a file: a.txt comes
    // from patch, while b.txt falls through to base.
    files->addSearchPath("patch", true);
    ASSERT_EQ(files->getSearchPaths().size(), 2u);
    EXPECT_EQ(files->getSearchPaths()[0], roots.resourceRoot() + "patch/");
    EXPECT_EQ(files->getStringFromFile("a.txt"), "patch-a");
    EXPECT_EQ(files->getStringFromFile("b.txt"), "base-b");
    // With search folders set, the root alone is no longer searched by relative name...
    EXPECT_FALSE(files->isFileExist("root.txt"));
    // ...but a full path below it stays readable.
    EXPECT_EQ(files->getStringFromFile(roots.resourceRoot() + "root.txt"), "root");

    // Replaces the whole list. The relative entry that climbs out is dropped, but a full path
    // given as a search folder is accepted even outside the resource root.
    files->setSearchPaths({"../escape", outside.path()});
    ASSERT_EQ(files->getSearchPaths().size(), 1u);
    EXPECT_EQ(files->getSearchPaths()[0], outside.path());
    // An empty list brings back the search in the resource root.
    files->setSearchPaths({});
    EXPECT_EQ(files->getStringFromFile("root.txt"), "root");
}

TEST_F(FileUtilsTest, WritesGoToTheWritableFolderAndReplaceAtomically)
{
    // Includes 0 and 255, so a reader that treats the data as text or stops at a zero byte would
    // fail.
    Bytes bytes {0, 1, 2, 255};
    EXPECT_TRUE(files->writeDataToFile(bytes, "save.bin"));
    std::string full = roots.writablePath() + "save.bin";
    EXPECT_EQ(files->getDataFromFile(full), bytes);
    EXPECT_EQ(files->writablePathForFilename("save.bin"), full);
    // Relative reads look in the resource folders only.
    EXPECT_FALSE(files->isFileExist("save.bin"));

    EXPECT_TRUE(files->writeStringToFile("second", full));
    EXPECT_EQ(files->getStringFromFile(full), "second");
    // Writing does not create missing folders; createDirectory does, including the levels between.
    EXPECT_FALSE(files->writeStringToFile("x", "missing-folder/file.txt"));
    EXPECT_TRUE(files->createDirectory("cache/images"));
    EXPECT_TRUE(files->writeStringToFile("png", "cache/images/a.png"));
    // Empty content still makes a file, whose size is 0 and not the -1 of a missing one. The
    // listing below covers one level, with folders marked by a trailing slash.
    EXPECT_TRUE(files->writeStringToFile("", "cache/empty.txt"));
    EXPECT_EQ(files->getFileSize(roots.writablePath() + "cache/empty.txt"), 0);
    // No temporary file is left behind.
    EXPECT_EQ(files->listFiles(roots.writablePath() + "cache"),
              (std::vector<std::string> {roots.writablePath() + "cache/empty.txt", roots.writablePath() + "cache/images/"}));

    // Full paths into the resource folders are readable but not writable.
    roots.writeResource("data.txt", "resource");
    EXPECT_FALSE(files->writeStringToFile("x", roots.resourceRoot() + "data.txt"));
    EXPECT_FALSE(files->removeFile(roots.resourceRoot() + "data.txt"));
    EXPECT_EQ(files->getStringFromFile("data.txt"), "resource");

    EXPECT_TRUE(files->removeFile("save.bin"));
    // Removing what is already gone reports false, and removeFile does not take folders.
    EXPECT_FALSE(files->removeFile("save.bin"));
    EXPECT_FALSE(files->removeFile("cache"));
    // Both names mean the writable folder itself, which must survive.
    EXPECT_FALSE(files->removeDirectory(""));
    EXPECT_FALSE(files->removeDirectory(roots.writablePath()));
    // The folder still has contents, so the removal is recursive.
    EXPECT_TRUE(files->removeDirectory("cache"));
    EXPECT_FALSE(files->isDirectoryExist(roots.writablePath() + "cache"));
    EXPECT_TRUE(std::filesystem::is_directory(roots.writablePath()));
}

// The game's own reader: transforms some files, passes the rest to the platform reader.
class UpperCaseFiles : public engine::PlatformFileUtils {
public:
    bool init() override
    {
        initialised = true;
        return PlatformFileUtils::init();
    }
    Bytes getDataFromFile(const std::string& name) const override
    {
        Bytes data = PlatformFileUtils::getDataFromFile(name);
        // The length is tested first because size() - 3 would wrap around for shorter names. A
        // name of just ".up" is left unchanged.
        if (name.size() > 3 && name.compare(name.size() - 3, 3, ".up") == 0)
            for (auto& byte : data)
                byte = static_cast<std::uint8_t>(std::toupper(byte));
        return data;
    }
    std::string getStringFromFile(const std::string& name) const override
    {
        // Goes through the override above, so text reads are transformed like byte reads.
        Bytes data = getDataFromFile(name);
        return std::string(data.begin(), data.end());
    }
    bool initialised = false;
};

TEST_F(FileUtilsTest, DelegateReplacesTheReaderAndKeepsTheFolders)
{
    roots.writeResource("a.up", "shout");
    roots.writeResource("b.txt", "quiet");
    // Set on the old reader before the switch, to show that the folders are carried over to the
    // new one.
    files->addSearchPath(roots.resourceRoot());
    auto* delegate = new UpperCaseFiles();
    ASSERT_TRUE(delegate->init());
    // From here on the tests ask getInstance() and no longer use the fixture's pointer, which
    // belongs to the replaced reader.
    FileUtils::setDelegate(delegate);
    EXPECT_EQ(FileUtils::getInstance(), delegate);
    EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), roots.writablePath());
    EXPECT_EQ(FileUtils::getInstance()->getSearchPaths(), std::vector<std::string> {roots.resourceRoot()});
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile("a.up"), "SHOUT");
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile("b.txt"), "quiet");
    Bytes expected {'S', 'H', 'O', 'U', 'T'};
    EXPECT_EQ(FileUtils::getInstance()->getDataFromFile("a.up"), expected);
    // Passing null changes nothing: the current delegate stays installed.
    FileUtils::setDelegate(nullptr);
    EXPECT_EQ(FileUtils::getInstance(), delegate);
}

} // namespace
