/*
 * Writes AI data files with the test writers, loads them through the AIDataManager singleton and
 * compares the resulting tree: AI types hold states, states hold blocks, and blocks hold
 * conditions and actions. Conditions and actions name a type by id, and that type's element list
 * fixes the kinds of the values that follow. Broken files must be refused without losing the data
 * loaded before.
 */
#include "qenCore/scene/AIDataManager.h"

#include "tests/support/DataFileWriters.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ResourceFolder.h"

#include <gtest/gtest.h>

namespace {

using cc::AIElementType;
using testsupport::AIFile;

// Covers element kinds 0 to 6 once in the first condition and the first action. The values follow
// the order of the kinds declared for their type: condition type 3 declares 0, 1, 2, so its
// condition carries a number, a text and a number. Condition type 4 has no elements, and the state
// "empty" has no blocks.
AIFile sampleFile()
{
    AIFile file;
    file.condTypes = {{3, {0, 1, 2}}, {4, {}}};
    file.actionTypes = {{8, {3, 4, 5, 6}}};
    AIFile::Block block;
    block.conditions = {{-1, 3, {{0, {70000}, ""}, {1, {}, "near"}, {2, {-5}, ""}}}, {2, 4, {}}};
    block.actions = {{8, {{3, {}, "walk"}, {4, {9}, ""}, {5, {1, 2}, ""}, {6, {10, 20, 30}, ""}}}};
    block.furtherActions = {{8, {{3, {}, ""}, {4, {0}, ""}, {5, {0, 0}, ""}, {6, {}, ""}}}};
    file.aiTypes = {{"guard", {{"idle", {block}}, {"empty", {}}}}};
    return file;
}

class AIDataManagerTest : public ::testing::Test {
protected:
    // The manager is shared by the whole process, so it is emptied before and after each test.
    void SetUp() override { manager.clear(); }
    void TearDown() override { manager.clear(); }

    testsupport::ResourceFolder folder;
    cc::AIDataManager& manager = cc::AIDataManager::getInstance();
};

TEST_F(AIDataManagerTest, ReadsTypesStatesAndEveryValueKind)
{
    folder.write("ai.bin", sampleFile().bytes());
    ASSERT_TRUE(manager.initWithFile("ai.bin"));
    ASSERT_NE(manager.getCondType(3), nullptr);
    EXPECT_EQ(manager.getCondType(3)->elements.size(), 3u);
    EXPECT_EQ(manager.getCondType(5), nullptr);
    // 65539 is 65536 + 3: cut down to 16 bits it would wrongly find type 3.
    EXPECT_EQ(manager.getCondType(65539), nullptr);
    ASSERT_NE(manager.getActionType(8), nullptr);

    ASSERT_EQ(manager.getAITypeCount(), 1);
    const cc::AIType* type = manager.getAIType(0);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->name, "guard");
    ASSERT_EQ(type->states.size(), 2u);
    ASSERT_EQ(type->states[0].blocks.size(), 1u);
    const cc::AICondActionBlock& block = type->states[0].blocks[0];
    ASSERT_EQ(block.conditions.size(), 2u);
    EXPECT_EQ(block.conditions[0].op, -1);
    // 70000 does not fit in 16 bits, where it would come out as 4464, so this shows that kind 0 is
    // read at full width.
    EXPECT_EQ(block.conditions[0].values[0].numbers, std::vector<int32_t>{70000});
    EXPECT_EQ(block.conditions[0].values[1].text, "near");
    EXPECT_EQ(block.conditions[0].values[2].numbers, std::vector<int32_t>{-5});
    ASSERT_EQ(block.actions.size(), 1u);
    const auto& values = block.actions[0].values;
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0].text, "walk");
    EXPECT_EQ(values[1].numbers, std::vector<int32_t>{9});
    EXPECT_EQ(values[2].numbers, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(values[3].kind, AIElementType::Int32List);
    EXPECT_EQ(values[3].numbers, (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(block.furtherActions.size(), 1u);
    EXPECT_EQ(manager.getAIType(1), nullptr);
    EXPECT_EQ(manager.getAIType(-1), nullptr);
}

TEST_F(AIDataManagerTest, UnreadableOrBrokenFileLoadsNothing)
{
    testsupport::LogCapture log;
    EXPECT_FALSE(manager.initWithFile("none.ai"));
    EXPECT_TRUE(log.contains("LoadFile :none.ai Failed!"));

    AIFile unknownType = sampleFile();
    // No condition type with id 77 is declared, so the kinds of its values cannot be known.
    unknownType.aiTypes[0].states[0].blocks[0].conditions[1].typeId = 77;
    AIFile unknownKind = sampleFile();
    // The type and the condition using it both get kind 9, so the unknown kind is the only thing
    // wrong with the file.
    unknownKind.condTypes[1].elements = {9};
    unknownKind.aiTypes[0].states[0].blocks[0].conditions[1].values = {{9, {1}, ""}};
    const std::string whole = sampleFile().bytes();
    // Written by hand: one action type whose single element is a list (kind 6), then an action of
    // that type whose list claims 0x7FFFFFFF entries with none following. At four bytes each that
    // would be about 8 GiB, so the count has to be refused.
    testsupport::BigEndianWriter hugeList;
    hugeList.WriteJInt16(0).WriteJInt16(1).WriteJInt16(1).WriteArray1Int16({6}).WriteJInt16(1);
    hugeList.WriteStringUTF8("t").WriteJInt16(1).WriteStringUTF8("s").WriteJInt16(1);
    hugeList.WriteJInt16(0).WriteJInt16(1).WriteJInt16(0).WriteJInt16(1).WriteJInt32(0x7FFFFFFF);

    const std::vector<std::pair<const char*, std::string>> cases = {
        {"condition of an unknown type", unknownType.bytes()},
        {"value of an unknown kind", unknownKind.bytes()},
        {"cut short", whole.substr(0, whole.size() - 3)},
        {"list count beyond the data", hugeList.str()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // The good file is loaded anew for each row, so the later count of 1 has something to
        // preserve. From the second row on it loads over existing data, and the count also shows
        // that a load replaces the types instead of adding to them.
        folder.write("ai.bin", whole);
        ASSERT_TRUE(manager.initWithFile("ai.bin"));
        folder.write("bad.bin", c.second);
        EXPECT_FALSE(manager.initWithFile("bad.bin"));
        EXPECT_EQ(manager.getAITypeCount(), 1) << "a broken file keeps what was loaded";
    }
}

} // namespace
