/*
 * Runs the whole chain from editor tables to runtime readers through the shared RunDataManager. A
 * test builds a file, loads it, calls initDatas and then asks getRunData for a reader by type,
 * with or without its index. Some readers hold a fixed number of records and fill the gaps with
 * neutral ones; others are as long as their table. A later initDatas rebuilds the readers from the
 * tables loaded by then.
 */
#include "game/data/RunDataManager.h"

#include "game/data/RDAdCountAwardData.h"
#include "game/data/RDComboData.h"
#include "game/data/RDDailyBonusData.h"
#include "game/data/RDEffectData.h"
#include "game/data/RDElementData.h"
#include "game/data/RDEventExtraGiftData.h"
#include "game/data/RDEventMissionData.h"
#include "game/data/RDGeneralData.h"
#include "game/data/RDItemData.h"
#include "game/data/RDLoseVideoData.h"
#include "game/data/RDPropData.h"
#include "game/data/RDShopData.h"
#include "game/data/RDStarAwardData.h"
#include "game/data/RDTeachData.h"
#include "game/data/RDTowerStarAwardData.h"
#include "game/data/RDTurntableData.h"
#include "tests/game/data/RunDataTest.h"

namespace {

using namespace qen;
using testsupport::GameDataFile;

class RunDataManagerTest : public testsupport::RunDataTest {
protected:
    // The manager outlives each test, so the base fixture clears it and every test has to load and
    // initialise its own data.
    RunDataManager& runData = RunDataManager::getInstance();
};

TEST_F(RunDataManagerTest, ReadersByIndexAndType)
{
    // A single empty table is enough: the readers are created even where their tables are absent.
    load(GameDataFile(1));
    EXPECT_EQ(runData.getRunData<RDItemData>(13), nullptr) << "nothing before initDatas";
    runData.initDatas();
    EXPECT_NE(runData.getRunData<RDItemData>(13), nullptr);
    // Index and type must agree; a mismatch gives null rather than a reader of the wrong type.
    EXPECT_EQ(runData.getRunData<RDItemData>(14), nullptr) << "the wheel's index holds another reader";
    EXPECT_EQ(runData.getRunData<RDItemData>(2), nullptr) << "an unbound index";
    // Without an index the reader is found by its type alone.
    EXPECT_EQ(runData.getRunData<RDItemData>(), runData.getRunData<RDItemData>(13));
    EXPECT_NE(runData.getRunData<RDTurntableData>(14), nullptr);
    EXPECT_NE(runData.getRunData<RDGeneralData>(4), nullptr);
    EXPECT_NE(runData.getRunData<RDElementData>(1), nullptr);
    EXPECT_NE(runData.getRunData<RDPropData>(3), nullptr);
    EXPECT_NE(runData.getRunData<RDComboData>(5), nullptr);
    EXPECT_NE(runData.getRunData<RDEffectData>(6), nullptr);
    EXPECT_NE(runData.getRunData<RDTeachData>(8), nullptr);
    EXPECT_NE(runData.getRunData<RDDailyBonusData>(9), nullptr);
    EXPECT_NE(runData.getRunData<RDShopData>(10), nullptr);
    EXPECT_NE(runData.getRunData<RDEventMissionData>(11), nullptr);
    EXPECT_NE(runData.getRunData<RDEventExtraGiftData>(12), nullptr);
    EXPECT_NE(runData.getRunData<RDStarAwardData>(15), nullptr);
    EXPECT_NE(runData.getRunData<RDTowerStarAwardData>(16), nullptr);
    EXPECT_NE(runData.getRunData<RDAdCountAwardData>(17), nullptr);
    EXPECT_NE(runData.getRunData<RDLoseVideoData>(18), nullptr);
    EXPECT_TRUE(runData.getRunData<RDEventMissionData>()->getMissions().empty());
    EXPECT_TRUE(runData.getRunData<RDTowerStarAwardData>()->getStages().empty());
}

TEST_F(RunDataManagerTest, FixedCountReadersOverShortTablesGiveNeutralRecords)
{
    // Tables 0 to 12 exist and only 3 and 12 hold a row; the other readers checked below work from
    // defaults.
    GameDataFile file(13);
    // The 300 in field 6 does not fit a signed byte and comes back as 300 - 256 = 44.
    file.tables[3] = {"prop", {2, 2, 1, 1, 4, 4, 4, 2, 2, 0, 2}, {{{}, {{1, 2}, {3, 4}, 50, 120, 1, 2, 300, {5, 6}, {7, 8}, "hammer", {9, 10}}}}};
    file.tables[12] = {"item", {0, 2}, {{{}, {"gold", {2, 3}}}}};
    load(file);
    runData.initDatas();

    const RDPropData& props = *runData.getRunData<RDPropData>();
    const Prop* first = props.getPropByType(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->f1.classId, 3);
    EXPECT_EQ(first->f3, 120);
    EXPECT_EQ(first->f6, 44) << "f6 is kept as a signed byte";
    EXPECT_EQ(first->f9, "hammer");
    EXPECT_EQ(first->f10.actionId, 10);
    const Prop* last = props.getPropByType(8);
    ASSERT_NE(last, nullptr) << "nine props whatever the table holds";
    EXPECT_EQ(last->f0, cc::AnimationID{});
    EXPECT_EQ(last->f2, 0);
    EXPECT_EQ(last->f9, "");
    EXPECT_EQ(props.getPropByType(9), nullptr);
    EXPECT_EQ(props.getPropByType(-1), nullptr);

    const RDItemData& items = *runData.getRunData<RDItemData>();
    ASSERT_NE(items.getItemByType(0), nullptr);
    EXPECT_EQ(items.getItemByType(0)->f0, "gold");
    EXPECT_EQ(items.getItemByType(0)->f1.actionId, 3);
    // Sixteen items exist, so 15 is the last valid type; its fields are neutral because only row 0
    // is in the table.
    ASSERT_NE(items.getItemByType(15), nullptr);
    EXPECT_EQ(items.getItemByType(15)->f4, cc::AnimationID{});
    EXPECT_EQ(items.getItemByType(16), nullptr);

    // The remaining fixed sizes are probed at their edges: five combos, seven effects and seven
    // days, with the next index giving null.
    const auto* combos = runData.getRunData<RDComboData>();
    EXPECT_NE(combos->getComboByType(4), nullptr);
    EXPECT_EQ(combos->getComboByType(5), nullptr);
    const auto* effects = runData.getRunData<RDEffectData>();
    EXPECT_NE(effects->getEffectByType(6), nullptr);
    EXPECT_EQ(effects->getEffectByType(7), nullptr);
    const auto* bonus = runData.getRunData<RDDailyBonusData>();
    EXPECT_NE(bonus->getBonusRewardByType(6), nullptr);
    EXPECT_EQ(bonus->getBonusRewardByType(7), nullptr);
    EXPECT_TRUE(bonus->getRewards(0).empty());

    const General& general = runData.getRunData<RDGeneralData>()->getGeneralData();
    EXPECT_EQ(general.f12, cc::AnimationID{});
    EXPECT_EQ(general.f10, "");
    EXPECT_EQ(general.f19, 0);
    // The element list is as long as its table, so an empty table yields no elements at all.
    EXPECT_EQ(runData.getRunData<RDElementData>()->getElementByType(0), nullptr);
}

TEST_F(RunDataManagerTest, ReadersTakeTheirFieldsFromTheirTables)
{
    GameDataFile file = withGoods();
    file.tables[16] = {"other goods", {1, 1, 1}, {{{}, {0, 2, 4}}}};
    // Element types run one ahead of the rows: row 0 is type 1 and row 1 is type 2.
    file.tables[0] = {"element", {0, 2, 2, 1, 0, 2, 1, 0, 0, 2},
                      {{{}, {"red", {1, 1}, {1, 2}, 3, "r", {1, 5}, 1, "a", "b", {1, 9}}},
                       {{}, {"blue", {2, 1}, {}, 4, "b", {}, 2}}}}; // a record of seven cells
    // All twenty fields start as kind 1 with the value 7; fields 10 and 12 then get the kinds that
    // go with the text and the point put in them.
    file.tables[4] = {"general", std::vector<int16_t>(20, 1), {}};
    file.tables[4].kinds[10] = 0;
    file.tables[4].kinds[12] = 2;
    file.tables[4].records.push_back({{}, std::vector<GameDataFile::Cell>(20, 7)});
    file.tables[4].records[0].cells[10] = "swap_fail.mp3";
    file.tables[4].records[0].cells[12] = {4, 0};
    file.tables[8] = {"shop", {0, 2, 1, 1, 1, 1}, {{{}, {"pack", {6, 1}, 1, 2, 3, 4}}}};
    file.tables[11] = {"event gift", {1, 2, 1, 1}, {{{}, {5, {7, 0}, 20, 9}}, {{}, {1, {8, 0}, 30, 15}}}};
    file.tables[13] = {"wheel", {1, 1, 1, 0, 1}, {{{}, {9, 200, 12, "spin", 2}}}};
    file.tables[19] = {"ad count", {1}, {{{{15, 0, 1, 0}, {15, 1, 1, 0}}, {3}}}};
    // Only the last link counts here, and it is followed into the table it names: {16, 0, 1, 0}
    // gives four of item 2 from table 16, not five of item 1 from table 15.
    file.tables[29] = {"coin wheel", {1, 2}, {{{{15, 0, 0, 0}, {16, 0, 1, 0}}, {40, {3, 3}}}, {{}, {50, {}}}}};
    // The second of the two links wins, giving two of item 12, and the negative weight is kept as
    // it is.
    file.tables[30] = {"lose video", {1}, {{{{15, 1, 1, 0}, {15, 2, 1, 0}}, {-3}}}};
    load(file);
    runData.initDatas();

    const auto* elements = runData.getRunData<RDElementData>();
    const Element* red = elements->getElementByType(1);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->f0, "red");
    EXPECT_EQ(red->f2.actionId, 2);
    EXPECT_EQ(red->f3, 3);
    EXPECT_EQ(red->f9.actionId, 9);
    ASSERT_NE(elements->getElementByType(2), nullptr);
    EXPECT_EQ(elements->getElementByType(2)->f8, "");
    EXPECT_EQ(elements->getElementByType(2)->f9, cc::AnimationID{}) << "a cell the record does not hold";
    EXPECT_EQ(elements->getElementByType(3), nullptr);

    const General& general = runData.getRunData<RDGeneralData>()->getGeneralData();
    EXPECT_EQ(general.f10, "swap_fail.mp3");
    EXPECT_EQ(general.f12.classId, 4);
    EXPECT_EQ(general.f18, 7);
    EXPECT_EQ(general.f0, cc::AnimationID{}) << "f0 holds an integer here, not a point";

    const auto& goods = runData.getRunData<RDShopData>()->getGoods();
    ASSERT_EQ(goods.size(), 1u);
    EXPECT_EQ(goods[0].f0, "pack");
    EXPECT_EQ(goods[0].f5, 4);

    const auto& gifts = runData.getRunData<RDEventExtraGiftData>()->getGifts();
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[1].f1.classId, 8);
    EXPECT_EQ(gifts[1].f3, 15);

    const auto* wheel = runData.getRunData<RDTurntableData>();
    ASSERT_EQ(wheel->getItems().size(), 1u);
    EXPECT_EQ(wheel->getItems()[0].type, 9);
    // As a signed byte 200 becomes 200 - 256 = -56.
    EXPECT_EQ(wheel->getItems()[0].count, static_cast<int8_t>(200));
    EXPECT_EQ(wheel->getItems()[0].animation, "spin");
    EXPECT_TRUE(wheel->getItems()[0].alternate) << "any f4 other than 0";
    ASSERT_EQ(wheel->getWinCoinItems().size(), 2u);
    EXPECT_EQ(wheel->getWinCoinItems()[0].reward, (RewardInfo{ItemCrossHammer, 4, true})) << "the last link, in its own table";
    EXPECT_EQ(wheel->getWinCoinItems()[0].weight, 40);
    EXPECT_EQ(wheel->getWinCoinItems()[0].animation.classId, 3);
    EXPECT_EQ(wheel->getWinCoinItems()[1].reward, (RewardInfo{ItemGold, 0, false})) << "no link";

    const auto& awards = runData.getRunData<RDAdCountAwardData>()->getAwards();
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].threshold, 3);
    // Unlike a coin wheel item, an award keeps a reward for each link. Item 7 stays unlimited
    // although its link has 1 in the time-limit position.
    EXPECT_EQ(awards[0].rewards, (std::vector<RewardInfo>{{ItemHammer, 5, true}, {ItemNothing7, 3, false}}));

    const auto& lose = runData.getRunData<RDLoseVideoData>()->getItems();
    ASSERT_EQ(lose.size(), 1u);
    EXPECT_EQ(lose[0].reward, (RewardInfo{ItemPreLevelBomb, 2, true}));
    EXPECT_EQ(lose[0].weight, -3);
}

TEST_F(RunDataManagerTest, InitDatasRebuildsFromTheCurrentTables)
{
    GameDataFile file(13);
    file.tables[12] = {"item", {0}, {{{}, {"gold"}}}};
    load(file);
    runData.initDatas();
    // The changed cell reaches the reader by the same two steps as before, load and then
    // initDatas, with no clear in between.
    file.tables[12].records[0].cells[0] = "coin";
    load(file);
    runData.initDatas();
    EXPECT_EQ(runData.getRunData<RDItemData>()->getItemByType(0)->f0, "coin");
}

} // namespace
