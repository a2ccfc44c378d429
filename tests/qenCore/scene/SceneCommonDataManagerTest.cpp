/*
 * Writes a small scene config into a temporary resource folder, loads it through the singleton
 * manager and checks the lookups built from it: animation classes, scene names, additive images
 * and clip texture paths. The last test feeds shortened files and expects the tables to end up
 * empty.
 */
#include "qenCore/scene/SceneCommonDataManager.h"

#include "tests/support/DataFileWriters.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ResourceFolder.h"

#include <gtest/gtest.h>

namespace {

using cc::SceneCommonDataManager;

// The flags are true, false, true, so that numbering the flagged classes differs from numbering
// all of them. One image is additive and one is not.
testsupport::SceneConfigFile sampleConfig()
{
    testsupport::SceneConfigFile file;
    file.header = {1, 2, 3, 4};
    file.classes = {{true, 1, 5, 6, "hero"}, {false, 2, 0, 0, "coin"}, {true, 0, 0, 0, "boss"}};
    file.scenes = {{"level1", "a", "b", "c"}, {"level2", "", "", ""}};
    file.images = {{"glow.png", true}, {"plain.png", false}};
    return file;
}

class SceneCommonDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The manager is shared by the whole program, so its tables are cleared before and after
        // each test.
        manager.clear();
        folder.write("Scene/scene.config", sampleConfig().bytes());
        ASSERT_TRUE(manager.initWithFile("Scene/scene.config"));
    }
    void TearDown() override { manager.clear(); }

    testsupport::ResourceFolder folder;
    SceneCommonDataManager& manager = SceneCommonDataManager::getInstance();
};

TEST_F(SceneCommonDataManagerTest, ClassLookupsAndFlaggedNumbering)
{
    EXPECT_EQ(manager.getClassCount(), 3);
    EXPECT_EQ(manager.getAniFileNameByClassID(0), "hero");
    EXPECT_EQ(manager.getAniFileNameByClassID(2), "boss");
    // A class ID outside 0 to 2 gives this marker text, whereas a failed search by name gives -1
    // and an unknown scene gives an empty string.
    EXPECT_EQ(manager.getAniFileNameByClassID(-1), "__cantFind__");
    EXPECT_EQ(manager.getAniFileNameByClassID(3), "__cantFind__");
    EXPECT_EQ(manager.getClassIDByAniFileName("coin"), 1);
    EXPECT_EQ(manager.getClassIDByAniFileName("nobody"), -1);
    EXPECT_EQ(manager.getClassIDByFlaggedIndex(0), 0);
    // Only flagged classes are counted: index 0 is "hero", "coin" is skipped, so index 1 is class
    // 2, "boss".
    EXPECT_EQ(manager.getClassIDByFlaggedIndex(1), 2);
    EXPECT_EQ(manager.getClassIDByFlaggedIndex(2), -1);
    const auto* hero = manager.getAnimationClass(0);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(static_cast<int>(hero->resType), 1);
    EXPECT_EQ(hero->value1, 5);
    EXPECT_EQ(hero->value2, 6);
    EXPECT_EQ(manager.getHeader(), (std::array<int16_t, 4>{1, 2, 3, 4}));
}

TEST_F(SceneCommonDataManagerTest, ScenesAndImages)
{
    EXPECT_EQ(manager.getSceneFileNameBySceneID(1), "level2");
    EXPECT_EQ(manager.getSceneFileNameBySceneID(2), "");
    EXPECT_EQ(manager.getSceneFileNameBySceneID(-1), "");

    EXPECT_TRUE(manager.isImageNeedBlendAdditive("vfs/glow.png"));
    EXPECT_FALSE(manager.isImageNeedBlendAdditive("glow.png")) << "the set holds full image paths";
    EXPECT_FALSE(manager.isImageNeedBlendAdditive("vfs/plain.png")) << "listed, but not additive";
    EXPECT_EQ(manager.getImageMaskByName("glow.png"), -1);

    EXPECT_FALSE(manager.isClipAnimationTextureFullPathExist("run.png"));
    // Asking for the path also records it, which is why the same existence check is false before
    // this call and true after it.
    EXPECT_EQ(manager.getClipAnimationTextureFullPath("run.png"), "vfs/run.png");
    EXPECT_TRUE(manager.isClipAnimationTextureFullPathExist("run.png"));
}

TEST_F(SceneCommonDataManagerTest, UnreadableOrBrokenFileLeavesTheTablesEmpty)
{
    const std::string full = sampleConfig().bytes();
    // An empty file, one cut off near its start, and one lacking just its last byte.
    for (std::size_t cut : {std::size_t(0), std::size_t(9), full.size() - 1}) {
        SCOPED_TRACE(cut);
        // Loading the good file first fills the tables, so finding them empty below shows that the
        // failed load cleared them.
        ASSERT_TRUE(manager.initWithFile("Scene/scene.config"));
        folder.write("Scene/broken.config", full.substr(0, cut));
        testsupport::LogCapture log;
        EXPECT_FALSE(manager.initWithFile("Scene/broken.config"));
        // Only the empty file counts as unreadable and logs this message; a shortened one fails
        // without it.
        EXPECT_EQ(log.contains("LoadFile :Scene/broken.config Failed!"), cut == 0);
        EXPECT_EQ(manager.getClassCount(), 0);
        EXPECT_EQ(manager.getSceneCount(), 0);
        EXPECT_EQ(manager.getAniFileNameByClassID(0), "__cantFind__");
        EXPECT_EQ(manager.getClassIDByAniFileName("hero"), -1);
        EXPECT_FALSE(manager.isImageNeedBlendAdditive("vfs/glow.png"));
    }
}

} // namespace
