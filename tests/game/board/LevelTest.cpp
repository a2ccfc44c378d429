/*
 * Builds level files in memory, reads them with Level::read and checks the resulting Level: header
 * values, goals, drop pool, boards, cells and portals, and the draws made from the pool.
 * LevelFileBuilder produces the bytes and a layout of offsets, which lets the damage tests patch a
 * single 16-bit value. A damaged or truncated record yields a null level, while out-of-range cells
 * and portals are skipped and the level still loads. The draw tests seed RandomObject or lrand48
 * first, because the expected sequences depend on the exact number of draws.
 */
#include "game/board/Level.h"

#include "game/board/RandomObject.h"

#include "qenCore/data/InputStream.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LevelFileBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <map>
#include <utility>
#include <memory>
#include <vector>

namespace {

using testsupport::LevelFileBuilder;
using testsupport::LevelFilePortal;
using testsupport::patchJInt16;

class LevelTest : public testsupport::EngineTest {
protected:
    // The bytes are copied into the stream, so a caller can reuse or patch its buffer afterwards.
    // The stream is local, so tests that check the read position build their own.
    std::unique_ptr<Level> read(const std::vector<unsigned char>& bytes, int levelNumber = 1,
                                const Level::HardLevelTest& isHardMode = {})
    {
        cc::InputStream in{std::vector<unsigned char>(bytes)};
        return Level::read(levelNumber, in, isHardMode);
    }
    std::unique_ptr<Level> read(const LevelFileBuilder& builder) { return read(builder.bytes()); }
};

// Three boards in slots 0, 2 and 5, played in the order 2, 0, 5, with a portal from the
// bottom of the first played board's partner into the top of the first played board.
LevelFileBuilder threeBoardLevel()
{
    LevelFileBuilder level;
    level.header(7, 8).colourCount(4).seed(1234).moves(25).starScores(1000, 5000, 9000);
    // Some goal ids change on reading: 10 becomes 131, 50 to 52 become 132 to 134 and 53 becomes
    // 80, while 1, 30 and 40 stay as they are.
    level.addTarget(1, 20).addTarget(10, 8000).addTarget(50, 3).addTarget(51, 4).addTarget(52, 5);
    level.addTarget(53, 2).addTarget(30, 3).addTarget(40, 12);
    // Id 3 is listed twice: the reader counts three entries but keeps two ids, with the later
    // weight 7 replacing 5.
    level.addDropWeight(3, 5).addDropWeight(1, 10).addDropWeight(3, 7);
    level.colourBallPercent(15).maxButterflies(2).chargeReleaseCount(2);

    auto& first = level.addBoard(0, 1);
    first.cell(8, 0).exists = 0;
    first.cell(0, 8) = {1, 72, 40, 120, 203};
    first.cell(4, 5).elementId = -1;
    // Spawn and exit lists give the column first, while cell() takes the row first.
    first.addSpawn(3, 8).addExit(1, 0).addExit(1, 0);

    auto& second = level.addBoard(2, 0);
    // A different id in each cell, for example 47 at row 4, column 7, so a swapped row and column
    // or a reversed row order would show.
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) second.cell(row, col).elementId = static_cast<int16_t>(10 * row + col);
    second.spawnAlongTopRow();

    level.addBoard(5, 2).fillElements(90);
    level.addPortal(0, LevelFilePortal{1, 4, 0, 0, 4, 8});
    return level;
}

// One board and the given drop weights (id, weight), in file order.
LevelFileBuilder levelWithWeights(std::initializer_list<std::pair<int16_t, int16_t>> weights)
{
    LevelFileBuilder builder;
    builder.addBoard(0);
    for (const auto& [id, weight] : weights) builder.addDropWeight(id, weight);
    return builder;
}

TEST_F(LevelTest, ReadsEveryFieldOfABuiltLevel)
{
    std::vector<int> askedHard;
    LevelFileBuilder builder = threeBoardLevel();
    auto bytes = builder.bytes();
    bytes.push_back(0x7F); // bytes after the record are not read
    cc::InputStream in{std::vector<unsigned char>(bytes)};
    auto level = Level::read(12, in, [&askedHard](int n) {
        askedHard.push_back(n);
        return true;
    });
    ASSERT_NE(level, nullptr);
    // The end offset excludes the appended byte, so this shows that the reader stops at the end of
    // the record.
    EXPECT_EQ(in.position(), builder.layout().end);

    EXPECT_EQ(level->levelNumber, 12);
    EXPECT_EQ(level->colourCount, 4);
    EXPECT_EQ(level->seed, 1234);
    EXPECT_EQ(level->moves, 25);
    EXPECT_EQ(level->starScores, (std::vector<int32_t>{1000, 5000, 9000}));
    const std::vector<std::pair<int, int>> expectedTargets = {{1, 20},  {131, 8000}, {132, 3}, {133, 4},
                                                              {134, 5}, {80, 2},     {30, 3},  {40, 12}};
    ASSERT_EQ(level->targets.size(), expectedTargets.size());
    for (std::size_t i = 0; i < expectedTargets.size(); ++i) {
        EXPECT_EQ(level->targets[i].id, expectedTargets[i].first) << i;
        EXPECT_EQ(level->targets[i].count, expectedTargets[i].second) << i;
    }
    EXPECT_TRUE(level->hasTreasure);
    EXPECT_TRUE(level->isHard);
    // The hard-mode test runs once per goal and receives the level number: eight goals give eight
    // calls with 12.
    EXPECT_EQ(askedHard, std::vector<int>(8, 12));

    EXPECT_EQ(level->dropEntryCount, 3);
    EXPECT_EQ(level->dropWeights, (std::map<int32_t, int32_t>{{1, 10}, {3, 7}}));
    std::vector<int32_t> pool(10, 1);
    pool.insert(pool.end(), 7, 3);
    pool.resize(100, 0);
    EXPECT_EQ(level->dropPool, pool);
    EXPECT_EQ(level->colourBallPercent, 15);
    EXPECT_EQ(level->maxButterflies, 2);
    EXPECT_EQ(level->chargeReleaseCount, 2);

    // Indexed by play position, holding the slot: position 0 is slot 2. Positions without a board
    // hold -1.
    EXPECT_EQ(level->boardOrder, (std::vector<int32_t>{2, 0, 5, -1, -1, -1}));
    for (int slot : {1, 3, 4}) EXPECT_EQ(level->getBoard(slot), nullptr) << slot;
    Board* first = level->getBoard(0);
    Board* second = level->getBoard(2);
    Board* third = level->getBoard(5);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(level->getBoardAtPosition(0), second);
    EXPECT_EQ(level->getBoardAtPosition(1), first);
    EXPECT_EQ(level->getBoardAtPosition(2), third);
    EXPECT_EQ(level->getBoardAtPosition(3), nullptr);

    // Cells are written from row 8 down to 0: each cell of the second board knows its place.
    for (int slot : {0, 2, 5}) {
        for (int row = 0; row < 9; ++row) {
            for (int col = 0; col < 9; ++col) {
                const CellInfo& cell = *level->getBoard(slot)->getCellInfo(row, col);
                EXPECT_EQ(cell.boardIndex, slot);
                EXPECT_EQ(cell.row, row);
                EXPECT_EQ(cell.col, col);
                if (slot == 2) {
                    EXPECT_EQ(cell.elementId, 10 * row + col);
                    EXPECT_EQ(cell.isSpawn, row == 8);
                }
                if (slot == 5) {
                    EXPECT_EQ(cell.elementId, 90);
                }
            }
        }
    }
    EXPECT_TRUE(first->getCellInfo(8, 0)->isHole);
    EXPECT_FALSE(first->getCellInfo(0, 0)->isHole);
    const CellInfo& corner = *first->getCellInfo(0, 8);
    EXPECT_EQ(corner.elementId, 72);
    EXPECT_EQ(corner.bottomId, 40);
    EXPECT_EQ(corner.topId, 120);
    EXPECT_EQ(corner.flowDirection, 203);
    EXPECT_EQ(first->getCellInfo(4, 5)->elementId, -1);
    EXPECT_TRUE(first->getCellInfo(8, 3)->isSpawn); // listed as (column 3, row 8)
    EXPECT_FALSE(first->getCellInfo(3, 8)->isSpawn);
    EXPECT_TRUE(first->getCellInfo(0, 1)->isTreasureExit); // listed twice, set twice
    EXPECT_FALSE(first->getCellInfo(1, 0)->isTreasureExit);
    EXPECT_FALSE(first->getCellInfo(0, 2)->isSpawn);
    EXPECT_FALSE(first->getCellInfo(0, 2)->isTreasureExit);

    // Portal: from play position 1 (slot 0) at (column 4, row 0) to position 0 (slot 2) at (4, 8).
    CellInfo* entrance = first->getCellInfo(0, 4);
    CellInfo* exit = second->getCellInfo(8, 4);
    EXPECT_EQ(entrance->portalTo, exit);
    EXPECT_EQ(exit->portalFrom, entrance);
    // A link is one-way: the entrance knows its exit and the exit its entrance, and the opposite
    // pointers stay null.
    EXPECT_EQ(entrance->portalFrom, nullptr);
    EXPECT_EQ(exit->portalTo, nullptr);
}

TEST_F(LevelTest, ReadsTheRecordAtTheStreamsPosition)
{
    LevelFileBuilder builder;
    builder.moves(33).addBoard(0);
    std::vector<unsigned char> bytes = {0xAB, 0xCD, 0xEF};
    const auto record = builder.bytes();
    bytes.insert(bytes.end(), record.begin(), record.end());
    cc::InputStream in{std::move(bytes)};
    in.Skip(3);
    auto level = Level::read(4, in);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->moves, 33);
    EXPECT_EQ(in.remaining(), 0u);
}

TEST_F(LevelTest, ALevelIsHardOnlyWithGoals)
{
    const auto alwaysHard = [](int) { return true; };
    // The predicate is asked once per goal, so without goals even one that returns true leaves the
    // level normal.
    LevelFileBuilder noGoals;
    noGoals.addBoard(0);
    auto level = read(noGoals.bytes(), 3, alwaysHard);
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->isHard);
    EXPECT_FALSE(level->hasTreasure);

    LevelFileBuilder withGoal = noGoals;
    withGoal.addTarget(2, 10);
    level = read(withGoal.bytes(), 3, alwaysHard);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->isHard);
    level = read(withGoal.bytes(), 3);
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->isHard);
}

TEST_F(LevelTest, ChargeReleaseCountOutsideOneToThreeIsThree)
{
    // Values from 1 to 3 are kept and the others are replaced by 3, not clamped to the nearest
    // bound: 0 gives 3, not 1.
    const struct {
        int16_t written;
        int32_t stored;
    } cases[] = {{0, 3}, {4, 3}, {-1, 3}, {1, 1}, {2, 2}, {3, 3}, {32767, 3}};
    for (const auto& c : cases) {
        LevelFileBuilder builder;
        builder.addBoard(0);
        builder.chargeReleaseCount(c.written);
        auto level = read(builder);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->chargeReleaseCount, c.stored) << c.written;
    }
}

TEST_F(LevelTest, DropPoolListsIdsInAscendingOrderAndPadsToAHundred)
{
    // Ids are sorted, not kept in file order, and a repeated id keeps its last weight. Weights 40
    // for id 1, 5 for id 2 and then 3 for id 1 give 3 + 5 = 8 entries and 92 fillers. The padding
    // only fills up to 100; a larger pool such as 120 is left whole.
    const struct {
        std::vector<std::pair<int16_t, int16_t>> weights;
        std::vector<std::pair<int32_t, int>> runs; // (id, length) of the pool, in order
    } cases[] = {
        {{{2, 60}, {1, 60}}, {{1, 60}, {2, 60}}},                       // 120: no filler
        {{{5, 10}, {4, 20}}, {{4, 20}, {5, 10}, {0, 70}}},             // 30: 70 fillers
        {{{1, 40}, {2, 5}, {1, 3}}, {{1, 3}, {2, 5}, {0, 92}}},        // the last weight of an id wins
        {{{3, 100}}, {{3, 100}}},                                      // exactly 100
        {{{1, -5}, {2, 0}, {70, 4}}, {{70, 4}, {0, 96}}},              // no weight, no entries
        {{}, {{0, 100}}},
    };
    for (const auto& c : cases) {
        LevelFileBuilder builder;
        builder.addBoard(0);
        for (const auto& [id, weight] : c.weights) builder.addDropWeight(id, weight);
        auto level = read(builder);
        ASSERT_NE(level, nullptr);
        std::vector<int32_t> expected;
        for (const auto& [id, length] : c.runs) expected.insert(expected.end(), static_cast<std::size_t>(length), id);
        EXPECT_EQ(level->dropPool, expected);
        // Counts the entries as written, including repeats and those with no positive weight, so
        // it can differ from the number of ids in the pool.
        EXPECT_EQ(level->dropEntryCount, static_cast<int32_t>(c.weights.size()));
    }
}

TEST_F(LevelTest, EveryTruncatedFileGivesNoLevel)
{
    const auto bytes = threeBoardLevel().bytes();
    // The whole record must load first; otherwise the null results below would prove nothing about
    // the cuts.
    ASSERT_NE(read(bytes), nullptr);
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        const std::vector<unsigned char> shortFile(bytes.begin(), bytes.begin() + static_cast<long>(size));
        ASSERT_EQ(read(shortFile), nullptr) << "cut at " << size << " of " << bytes.size();
    }
}

TEST_F(LevelTest, DamagedCountsAndPositionsGiveNoLevel)
{
    const LevelFileBuilder builder = threeBoardLevel();
    const auto layout = builder.layout();
    // A board block starts with two 16-bit values, the second being the play position, followed by
    // 81 cells of five 16-bit fields: 4 + 810 = 814 bytes before the spawn count.
    const auto cellListOffset = layout.boardBlock[0] + 4 + 81 * 10; // slot 0's spawn count
    const struct {
        const char* what;
        std::size_t offset;
        int16_t value;
    } cases[] = {
        {"negative goal count", layout.targetCount, -1},
        {"goal count beyond the file", layout.targetCount, 30000},
        {"negative drop count", layout.dropCount, -2},
        {"drop count beyond the file", layout.dropCount, 32767},
        {"play position 6", layout.boardBlock[0] + 2, 6},
        {"play position -1", layout.boardBlock[2] + 2, -1},
        {"negative spawn count", cellListOffset, -1},
        {"spawn count beyond the file", cellListOffset, 20000},
        {"negative portal count", layout.portalBlock[0] + 2, -3},
        {"portal count beyond the file", layout.portalBlock[0] + 2, 500},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so one damaged value at a time causes the failure.
        auto bytes = builder.bytes();
        patchJInt16(bytes, c.offset, c.value);
        EXPECT_EQ(read(bytes), nullptr) << c.what;
    }
}

TEST_F(LevelTest, DropWeightsBeyondThePoolLimitGiveNoLevel)
{
    // 32767 is the largest weight a 16-bit field holds, so two ids reach 65534 entries and still
    // load; the third id adds 3 and passes the limit.
    LevelFileBuilder builder = levelWithWeights({{1, 32767}, {2, 32767}});
    auto level = read(builder);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->dropPool.size(), 65534u);
    builder.addDropWeight(3, 3); // 65537 entries
    EXPECT_EQ(read(builder), nullptr);
}

TEST_F(LevelTest, CellsOutsideTheBoardsAreSkipped)
{
    LevelFileBuilder builder;
    auto& board = builder.addBoard(0);
    board.addSpawn(9, 8).addSpawn(0, -1).addSpawn(-1, 0).addSpawn(2, 9).addSpawn(8, 8);
    board.addExit(100, 0).addExit(0, 0);
    builder.addBoard(1);
    // Fields are entrance position, column and row, then exit position, column and row; positions
    // are play positions, not slots.
    builder.addPortal(0, {0, 9, 0, 1, 0, 0});  // entrance cell outside the board
    builder.addPortal(0, {0, 0, 0, 3, 0, 0});  // exit position without a board
    builder.addPortal(0, {6, 0, 0, 1, 0, 0});  // position outside 0-5
    builder.addPortal(0, {0, 1, 1, -1, 0, 0}); // position outside 0-5
    builder.addPortal(3, {0, 2, 2, 1, 3, 3});  // a block of an empty slot still links
    auto level = read(builder);
    ASSERT_NE(level, nullptr);
    int spawns = 0;
    int exits = 0;
    for (const CellInfo& cell : level->getBoard(0)->cells()) {
        spawns += cell.isSpawn;
        exits += cell.isTreasureExit;
    }
    EXPECT_EQ(spawns, 1);
    EXPECT_TRUE(level->getBoard(0)->getCellInfo(8, 8)->isSpawn);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(level->getBoard(0)->getCellInfo(0, 0)->isTreasureExit);

    int links = 0;
    for (int slot : {0, 1})
        for (const CellInfo& cell : level->getBoard(slot)->cells()) links += (cell.portalTo != nullptr) + (cell.portalFrom != nullptr);
    // One portal sets two pointers, portalTo on the entrance and portalFrom on the exit, so 2
    // means that a single portal of the five was linked.
    EXPECT_EQ(links, 2);
    EXPECT_EQ(level->getBoard(0)->getCellInfo(2, 2)->portalTo, level->getBoard(1)->getCellInfo(3, 3));
}

TEST_F(LevelTest, APortalBlockFlaggedZeroKeepsItsBoard)
{
    LevelFileBuilder builder;
    builder.addBoard(0, 1);
    builder.addBoard(1, 0).cell(2, 2).elementId = 5;
    // The flag belongs to the portal block of slot 1; the board stored for that slot is still
    // created and takes play position 0.
    builder.portalFlag(1, 0);
    auto level = read(builder);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->getBoardAtPosition(0), nullptr);
    EXPECT_EQ(level->getBoardAtPosition(0), level->getBoard(1));
    EXPECT_EQ(level->getBoard(1)->getCellInfo(2, 2)->elementId, 5);
}

TEST_F(LevelTest, AFailedReadLeavesTheLevelAsConstructed)
{
    auto bytes = threeBoardLevel().bytes();
    // With just the last byte gone, nearly the whole record can parse before the failure, which
    // makes any partly stored state visible below.
    bytes.resize(bytes.size() - 1);
    cc::InputStream in{std::move(bytes)};
    Level level;
    EXPECT_FALSE(level.initWithLevelNumber(9, in));
    EXPECT_EQ(level.levelNumber, 1);
    EXPECT_TRUE(level.targets.empty());
    EXPECT_TRUE(level.dropPool.empty());
    EXPECT_EQ(level.boardOrder, std::vector<int32_t>(6, -1));
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(level.getBoard(slot), nullptr);
}

// Pool: 10 x colour 1, 20 x 2, 30 x 3, 5 rocks, 35 fillers.
LevelFileBuilder drawLevel()
{
    // Sorted by id, the pool holds 1 at entries 0 to 9, 2 at 10 to 29, 3 at 30 to 59, 90 at 60 to
    // 64 and the filler 0 at 65 to 99. The draw tests below rely on these ranges.
    return levelWithWeights({{1, 10}, {2, 20}, {3, 30}, {90, 5}});
}

TEST_F(LevelTest, ColourDrawsFromASeededGeneratorArePinned)
{
    auto level = read(drawLevel());
    ASSERT_NE(level, nullptr);
    RandomObject random;
    random.randSeed(1);
    level->setRandom(&random);
    // Seed 1 draws 41, 18467, 6334, ...: entries 41 (3), 67 (rock, skipped), 34 (3), ...
    std::vector<int> colours;
    for (int i = 0; i < 10; ++i) colours.push_back(level->getRandNormalColorId());
    // A draw modulo 100 picks the entry, and non-colours are drawn again. After the third draw
    // come 26500 (entry 0, colour 1), 19169 (entry 69, filler, skipped) and 15724 (entry 24,
    // colour 2).
    EXPECT_EQ(colours, (std::vector<int>{3, 3, 1, 2, 3, 1, 3, 2, 3, 2}));
}

TEST_F(LevelTest, ColourDrawsWithoutAGeneratorUseLrand48)
{
    auto level = read(drawLevel());
    ASSERT_NE(level, nullptr);
    // lrand48 has one state for the whole process, so the test seeds it itself rather than
    // depending on what ran before.
    srand48(7);
    std::vector<int> colours;
    for (int i = 0; i < 6; ++i) colours.push_back(level->getRandNormalColorId());
    EXPECT_EQ(colours, (std::vector<int>{3, 1, 1, 3, 3, 3}));
}

TEST_F(LevelTest, DropChoiceIsPinnedAndTakesTheBallChanceFromLrand48)
{
    LevelFileBuilder builder = drawLevel();
    builder.colourBallPercent(30);
    auto level = read(builder);
    ASSERT_NE(level, nullptr);
    RandomObject random;
    random.randSeed(1);
    level->setRandom(&random);
    srand48(7);
    std::vector<int> drops;
    for (int i = 0; i < 12; ++i) drops.push_back(level->getDropBoxSpriteId());
    // Fillers (0) and rocks come back as they are; colours become balls (189 + c) when
    // lrand48 mod 100 is below 30, and only colours take a second draw.
    EXPECT_EQ(drops, (std::vector<int>{3, 0, 192, 190, 0, 2, 0, 3, 90, 90, 1, 3}));
    EXPECT_EQ(random.rand(), 23281); // the 13th value of seed 1: one level draw per drop
}

TEST_F(LevelTest, ColourDrawOnAPoolWithoutColoursGivesColourOneWithoutDrawing)
{
    auto level = read(levelWithWeights({{90, 50}, {70, 50}}));
    ASSERT_NE(level, nullptr);
    RandomObject random;
    random.randSeed(1);
    level->setRandom(&random);
    EXPECT_EQ(level->getRandNormalColorId(), 1);
    EXPECT_EQ(random.rand(), 41); // nothing was drawn
}

TEST_F(LevelTest, ColourDrawWithColoursOnlyBeyondTheSeededRangeDoesNotHang)
{
    // Ids -1 and 0 sort first, so the only colour sits at index 32777: past every value a
    // seeded generator returns, yet within reach of lrand48.
    auto level = read(levelWithWeights({{0, 32767}, {-1, 10}, {4, 1}}));
    ASSERT_NE(level, nullptr);
    // 10 entries of -1, 32767 of 0 and one of 4 make 32778, above 100, so no filler follows and
    // the colour stays last.
    ASSERT_EQ(level->dropPool.size(), 32778u);
    ASSERT_EQ(level->dropPool.back(), 4);
    RandomObject random;
    random.randSeed(1);
    level->setRandom(&random);
    EXPECT_EQ(level->getRandNormalColorId(), 1);
    EXPECT_EQ(random.rand(), 41); // nothing was drawn
    level->setRandom(nullptr);
    srand48(11);
    EXPECT_EQ(level->getRandNormalColorId(), 4);
}

} // namespace
