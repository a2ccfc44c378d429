/*
 * Covers loading one scene's data, where a scene ID is first turned into a file name by
 * SceneCommonDataManager, so that table must be loaded before any lookup by ID. The tests then
 * read classes and object values, change a value in place, and check the packed object summary.
 * Unlike the common tables, a loaded scene survives a later load that fails.
 */
#include "qenCore/scene/SceneDataManager.h"

#include "qenCore/scene/SceneCommonDataManager.h"

#include "tests/support/DataFileWriters.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ResourceFolder.h"

#include <gtest/gtest.h>

namespace {

using cc::SceneDataManager;

class SceneDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::SceneConfigFile config;
        // Scene 1 is listed in the table, but no file is written for it, which gives the tests a
        // load that finds its name and then fails.
        config.scenes = {{"level1", "", "", ""}, {"missing", "", "", ""}};
        folder.write("Scene/scene.config", config.bytes());
        ASSERT_TRUE(cc::SceneCommonDataManager::getInstance().initWithFile("Scene/scene.config"));

        std::vector<int16_t> fourteen(14, 7);
        // Fourteen values make index 13 the last valid one, and its value differs from the sevens
        // around it so that a wrong index shows.
        fourteen[13] = 0x1234;
        scene.name = "Level One";
        scene.value = 99;
        scene.texts = {"x", "y", "z"};
        scene.classes = {{12, 3, 1, "walker"}, {-1, -2, 0, "rock"}};
        // Each object has its values and then its data type. The third has no values at all, for
        // the edge cases.
        scene.objects = {{{5, 6, 7}, 1}, {fourteen, -2}, {{}, 0}};
        folder.write("Scene/level1.sc", scene.bytes());
        manager.clear();
    }
    void TearDown() override
    {
        manager.clear();
        cc::SceneCommonDataManager::getInstance().clear();
    }

    testsupport::ResourceFolder folder;
    testsupport::SceneFile scene;
    SceneDataManager& manager = SceneDataManager::getInstance();
};

TEST_F(SceneDataManagerTest, LoadsTheSceneNamedByTheCommonTable)
{
    ASSERT_TRUE(manager.initWithSceneID(0));
    EXPECT_EQ(manager.getSceneID(), 0);
    EXPECT_EQ(manager.getScene().name, "Level One");
    EXPECT_EQ(manager.getScene().value, 99);
    EXPECT_EQ(manager.getObjectCount(), 3);

    EXPECT_EQ(manager.getObjectClassName(0), "walker");
    EXPECT_EQ(manager.getObjectClassAIID(0), 12);
    EXPECT_EQ(manager.getObjectClassAIType(1), -2);
    EXPECT_EQ(manager.getObjectClassFlag(0), 1);
    EXPECT_EQ(manager.getObjectDataTypeByActorID(1), -2);

    EXPECT_EQ(manager.getObjectBaseInfo(0, 2), 7);
    manager.setObjectBaseInfo(0, 2, 40);
    EXPECT_EQ(manager.getObjectBaseInfo(0, 2), 40);
    // Reads index 1 + 1 = 2 of the same values, so it sees the 40 just written.
    EXPECT_EQ(manager.getObjectExInfo(0, 1, 1), 40);
}

TEST_F(SceneDataManagerTest, OutOfRangeLookupsGiveNeutralValues)
{
    ASSERT_TRUE(manager.initWithSceneFile("level1"));
    EXPECT_EQ(manager.getObjectBaseInfo(0, 3), 0);
    EXPECT_EQ(manager.getObjectBaseInfo(0, -1), 0);
    EXPECT_EQ(manager.getObjectBaseInfo(3, 0), 0);
    EXPECT_EQ(manager.getObjectBaseInfo(-1, 0), 0);
    EXPECT_EQ(manager.getObjectExInfo(0, 2, 1), 0);
    // The sum 1 - 1 would be the valid index 0, which holds 5; the answer 0 shows that a negative
    // second part is refused on its own.
    EXPECT_EQ(manager.getObjectExInfo(0, 1, -1), 0);
    manager.setObjectBaseInfo(2, 0, 5); // object without values: ignored
    manager.setObjectBaseInfo(9, 0, 5);
    EXPECT_EQ(manager.getObjectClassName(2), "");
    EXPECT_EQ(manager.getObjectClassFlag(-1), 0);
    // Only classes 0 and 1 exist. Type and ID lookups answer -1 here, while the name is empty and
    // the flag is 0.
    EXPECT_EQ(manager.getObjectClassAIType(2), -1);
    EXPECT_EQ(manager.getObjectClassAIID(2), -1);
    EXPECT_EQ(manager.getObjectDataTypeByActorID(3), -1);
}

TEST_F(SceneDataManagerTest, ObjectInfoPacksClassIndexAndValueThirteen)
{
    const std::vector<uint32_t> packed = manager.loadSceneObjectInfo(0);
    // The low 16 bits are the data type and the high 16 bits are value 13, or 0xFFFF for an object
    // with fewer values. Object 1 has type -2, which is 0xFFFE, and value 0x1234, giving
    // 0x1234FFFE.
    EXPECT_EQ(packed, (std::vector<uint32_t>{0xFFFF0001u, 0x1234FFFEu, 0xFFFF0000u}));
    EXPECT_EQ(manager.getObjectCount(), 0) << "reading the info loads no scene";
}

TEST_F(SceneDataManagerTest, MissingOrBrokenSceneLoadsNothing)
{
    ASSERT_TRUE(manager.initWithSceneID(0));
    testsupport::LogCapture log;
    EXPECT_FALSE(manager.initWithSceneID(1));
    EXPECT_TRUE(log.contains("LoadFile :Scene/missing.sc Failed!"));
    EXPECT_FALSE(manager.initWithSceneID(5)); // no such scene in the table
    EXPECT_TRUE(manager.loadSceneObjectInfo(1).empty());
    EXPECT_EQ(manager.getObjectCount(), 3) << "a failed load keeps the loaded scene";

    const std::string bytes = scene.bytes();
    // Losing one byte at the end means most of the file still parses, so the loaded scene may only
    // be replaced once reading has fully succeeded.
    folder.write("Scene/cut.sc", bytes.substr(0, bytes.size() - 1));
    EXPECT_FALSE(manager.initWithSceneFile("cut"));
    EXPECT_EQ(manager.getScene().name, "Level One");
}

} // namespace
