/*
 * Checks that a day's row of item and count pairs becomes a reward list without empty entries,
 * over a table holding fewer days than the reader offers.
 */
#include "game/data/RDDailyBonusData.h"

#include "tests/game/data/RunDataTest.h"

namespace {

using qen::RDDailyBonusData;

class RDDailyBonusDataTest : public testsupport::RunDataTest {};

TEST_F(RDDailyBonusDataTest, RewardsSkipPairsOfCountZero)
{
    testsupport::GameDataFile file(8);
    // Only a count of exactly 0 drops a pair: -1 in the short last row is kept, and its absent
    // cells read as 0.
    file.tables[7] = {"daily", {4, 4, 4, 4, 4, 4}, {{{}, {1, 2, 5, 0, 15, 300}}, {{}, {0, 0, 0, 0, 0, 0}}, {{}, {3, -1}}}};
    load(file);
    RDDailyBonusData bonus;
    ASSERT_TRUE(bonus.init());
    EXPECT_EQ(bonus.getRewards(0), (std::vector<RewardInfo>{{ItemHammer, 2, false}, {ItemSecondaryGold, 44, false}}))
        << "counts are signed bytes: 300 is kept as 44";
    EXPECT_TRUE(bonus.getRewards(1).empty());
    EXPECT_EQ(bonus.getRewards(2), (std::vector<RewardInfo>{{ItemColourHammer, -1, false}}));
    EXPECT_TRUE(bonus.getRewards(6).empty()) << "a day the table does not hold";
    EXPECT_TRUE(bonus.getRewards(7).empty());
    EXPECT_TRUE(bonus.getRewards(-1).empty());
}

} // namespace
