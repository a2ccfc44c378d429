/*
 * Exercises the reader of one table record: points as animation ids, links as rewards, and whole
 * tables as lists. Each test loads table 0 and reads from it through typed getters, which answer
 * with neutral values when a cell, link or record is missing. Links lead from there to the goods
 * tables.
 */
#include "game/data/RecordReader.h"

#include "tests/game/data/RunDataTest.h"

namespace {

using qen::RecordReader;
using testsupport::GameDataFile;

class RecordReaderTest : public testsupport::RunDataTest {};

TEST_F(RecordReaderTest, AnimationIdFromAPointCell)
{
    GameDataFile file(1);
    file.tables[0] = {"t", {2, 1, 3}, {{{}, {{4, 2}, 9, {-1, 7}}}}};
    load(file);
    const RecordReader in(0, 0);
    cc::AnimationID expected;
    expected.classId = 4;
    expected.actionId = 2;
    EXPECT_EQ(in.animation(0), expected);
    EXPECT_EQ(in.animation(0).stepId, 0);
    EXPECT_TRUE(in.animation(0).selfUpdate);
    EXPECT_EQ(in.animation(0).playState, cc::AniPlayLoop);
    EXPECT_EQ(in.animation(0).playType, cc::AniPlayForward);
    EXPECT_EQ(in.animation(1), cc::AnimationID{}) << "an integer cell is no point";
    EXPECT_EQ(in.animation(3), cc::AnimationID{}) << "a missing cell";
    EXPECT_EQ(in.animation(2).classId, -1);
    EXPECT_EQ(in.animation(2).actionId, 7);
    EXPECT_EQ(cc::AnimationID{}.classId, -1);
    EXPECT_EQ(cc::AnimationID{}.actionId, -1);
}

TEST_F(RecordReaderTest, RewardsThroughLinks)
{
    GameDataFile file = withGoods();
    // Goods rows hold the item type in field 1 and the count in field 2, so this one is eight of
    // item 3.
    file.tables[16] = {"own", {1, 1, 1}, {{{}, {0, 3, 8}}}};
    // A link names a table, a record and then value 1, which marks the reward as time-limited when
    // it is not 0; link 3 has 5 there. Link 4 names table 16, which is used only when the caller
    // asks for the link's own table.
    file.tables[0] = {"t", {1}, {{{{15, 0, 1, 0}, {15, 0, 0, 0}, {15, 1, 1, 0}, {15, 2, 5, 0}, {16, 0, 1, 0}, {15, 9, 1, 0}}, {0}}}};
    load(file);
    const RecordReader in(0, 0);
    struct Case {
        int link;
        bool ownTarget;
        RewardInfo expected;
    };
    const Case cases[] = {
        {0, false, {ItemHammer, 5, true}},
        {1, false, {ItemHammer, 5, false}},          // value 1 is 0
        {2, false, {ItemNothing7, 3, false}},        // item type 7 is never time-limited
        {3, false, {ItemPreLevelBomb, 2, true}},
        {4, true, {ItemColourHammer, 8, true}},      // the table the link names
        {4, false, {ItemHammer, 5, true}},           // table 15, record 0
        {5, false, {ItemGold, 0, false}},            // no such goods record
        {6, false, {ItemGold, 0, false}},            // no such link
        {-1, true, {ItemGold, 0, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "link " << c.link << (c.ownTarget ? " own" : ""));
        const RewardInfo reward = in.linkReward(c.link, c.ownTarget);
        EXPECT_EQ(reward.type, c.expected.type);
        EXPECT_EQ(reward.count, c.expected.count);
        EXPECT_EQ(reward.timeLimited, c.expected.timeLimited);
    }
}

TEST_F(RecordReaderTest, FixedCountListsOverShortTables)
{
    GameDataFile file(1);
    file.tables[0] = {"t", {1}, {{{}, {3}}}};
    load(file);
    // The callback also runs for the three records the table lacks, where integer(0) gives 0:
    // hence 103 and then 100.
    const auto list = qen::readRecordList<int>(0, 4, [](const RecordReader& in) { return in.integer(0) + 100; });
    EXPECT_EQ(list, (std::vector<int>{103, 100, 100, 100}));
    // A count of -1 takes as many records as the table holds.
    EXPECT_EQ(qen::readRecordList<int>(0, -1, [](const RecordReader& in) { return in.integer(0); }), std::vector<int>{3});
    EXPECT_EQ(qen::recordAt(list, 3), &list[3]);
    EXPECT_EQ(qen::recordAt(list, 4), nullptr);
    EXPECT_EQ(qen::recordAt(list, -1), nullptr);
}

} // namespace
