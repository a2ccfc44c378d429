/*
 * Turns star award rows into one flat reward list plus a count for each row. A row's f0 repeats
 * its linked goods as a whole, and getStarAwardCount sums the counts up to and including the given
 * row.
 */
#include "game/data/RDStarAwardData.h"

#include "tests/game/data/RunDataTest.h"

namespace {

using qen::RDStarAwardData;

class RDStarAwardDataTest : public testsupport::RunDataTest {};

TEST_F(RDStarAwardDataTest, RewardsRepeatedAndCountsSummed)
{
    auto file = withGoods();
    file.tables[14] = {"star", {1},
                       {{{{15, 0, 1, 0}, {15, 1, 0, 0}}, {2}}, // two links, twice
                        {{{15, 2, 0, 0}}, {0}},                // f0 = 0: nothing
                        {{{15, 2, 1, 0}}, {1}},
                        {{}, {5}},                             // no links
                        {{{15, 0, 0, 0}}, {-4}},               // a negative repeat adds nothing
                        {{{15, 0, 0, 0}}, {70000}}}};          // more than the format can count
    load(file);
    RDStarAwardData stars;
    ASSERT_TRUE(stars.init());
    const RewardInfo hammer{ItemHammer, 5, true};
    const RewardInfo nothing{ItemNothing7, 3, false};
    EXPECT_EQ(stars.getRewards(), (std::vector<RewardInfo>{hammer, nothing, hammer, nothing, {ItemPreLevelBomb, 2, true}}));
    // Two links twice give 4 and one link once gives 1, so the running totals are 4, 4, 5, 5, 5,
    // 5.
    EXPECT_EQ(stars.getCounts(), (std::vector<int>{4, 0, 1, 0, 0, 0}));
    EXPECT_EQ(stars.getStarAwardCount(0), 4);
    EXPECT_EQ(stars.getStarAwardCount(1), 4);
    EXPECT_EQ(stars.getStarAwardCount(2), 5);
    EXPECT_EQ(stars.getStarAwardCount(5), 5);
    // An index past the last row gives 0, not the total of 5.
    EXPECT_EQ(stars.getStarAwardCount(6), 0);
    EXPECT_EQ(stars.getStarAwardCount(-1), 0);
}

} // namespace
