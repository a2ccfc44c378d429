#include "game/board/BlastLogic.h"

#include "game/board/BlastAreas.h"
#include "game/board/BlastChain.h"
#include "game/board/Board.h"
#include "game/board/BoardGrid.h"
#include "game/board/BoardSpriteView.h"
#include "game/board/BoxSprite.h"
#include "game/board/Level.h"
#include "game/board/PieceKinds.h"
#include "game/board/PieceState.h"

#include "engine/action/CallFunc.h"
#include "engine/scene/Scene.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Random.h"
#include "game/data/RunDataManager.h"
#include "qenCore/data/EditorDataManager.h"
#include "qenCore/effect/SpineEffectRecords.h"
#include "qenCore/effect/SpineParticleEffect.h"
#include "tests/qenCore/animation/AniPlayerFixture.h"
#include "tests/support/BoardPicture.h"
#include "tests/support/GameDataFile.h"
#include "tests/support/PieceBoardFixture.h"
#include "tests/support/ResourceFolder.h"
#include "tests/support/SkeletonWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using BlastChain::framesFor;
using testsupport::PieceBoardFixture;

// One piece that left the board: where, what, in which frame (counted from the frame the
// effect started) and what it credited.
struct Left {
    int row = 0;
    int col = 0;
    CandyAndTargetID id = 0;
    int frame = 0;
    int score = 0;

    bool operator<(const Left& o) const
    {
        return std::tie(frame, row, col, id, score) < std::tie(o.frame, o.row, o.col, o.id, o.score);
    }
    bool operator==(const Left& o) const
    {
        return std::tie(frame, row, col, id, score) == std::tie(o.frame, o.row, o.col, o.id, o.score);
    }
};

std::ostream& operator<<(std::ostream& out, const Left& l)
{
    return out << "(" << l.row << "," << l.col << ") id " << l.id << " frame " << l.frame << " score " << l.score;
}

class SpecialItemLogicTest : public PieceBoardFixture {
protected:
    void SetUp() override
    {
        PieceBoardFixture::SetUp();
        engine::Random::seed(11);
    }

    // A plain piece on every cell (no line anywhere) but where `extra` puts a piece; the
    // floors and covers of `extra` go under and over the pieces.
    void putFullBoard(const std::vector<std::tuple<CandyAndTargetID, int, int>>& extra = {})
    {
        const BoardGrid grid = testsupport::fullBoardWithoutLines();
        for (int r = 0; r < Board::kRows; ++r)
            for (int c = 0; c < Board::kCols; ++c) {
                const bool replaced = std::any_of(extra.begin(), extra.end(), [&](const auto& e) {
                    return std::get<1>(e) == r && std::get<2>(e) == c
                        && CandyId::layerOf(std::get<0>(e)) == CandyLayer::Element;
                });
                if (!replaced) put(grid.pieceAt(r, c), r, c);
            }
        for (const auto& [id, r, c] : extra) put(id, r, c);
    }

    // Runs `start` inside the action pass of the next frame (where the board's own delayed
    // calls run) and makes that frame the frame 0 of the record.
    void startInActionPass(std::function<void()> start)
    {
        watchBoard();
        bool started = false;
        board->runAction(engine::CallFunc::create([&started, start] {
            start();
            started = true;
        }));
        while (!started) {
            director().stepFrame();
            ++frame;
        }
        base = frame;
        record();
    }

    void step()
    {
        director().stepFrame();
        ++frame;
        record();
    }

    void run(int frames)
    {
        for (int i = 0; i < frames; ++i) step();
    }

    // Everything that left the board so far, in frame order (cells row-major within a frame).
    std::vector<Left> leftSorted() const
    {
        std::vector<Left> out = left;
        std::sort(out.begin(), out.end());
        return out;
    }

    // The reference run's destroyed pieces in the same form.
    static std::vector<Left> referenceOf(const BlastChain::Result& result)
    {
        std::vector<Left> out;
        for (const BlastChain::Removal& r : result.removals)
            if (r.outcome == BlastChain::Outcome::Destroyed)
                out.push_back({r.cell.row, r.cell.col, r.id, r.frame, r.score});
        std::sort(out.begin(), out.end());
        return out;
    }

    BoardGrid grid() const { return BoardGrid::copyOf(BoardSpriteView(*board)); }

    std::set<std::pair<int, int>> cellsLeft() const
    {
        std::set<std::pair<int, int>> out;
        for (const Left& l : left) out.insert({l.row, l.col});
        return out;
    }

    int frame = 0;
    int base = 0;
    std::vector<Left> left;

private:
    void watchBoard()
    {
        for (const auto& piece : board->candies())
            if (std::none_of(watched.begin(), watched.end(), [&](const auto& w) { return w.get() == piece.get(); })) {
                watched.emplace_back(piece.get());
                recorded.push_back(false);
            }
    }

    void record()
    {
        for (std::size_t i = 0; i < watched.size(); ++i) {
            BoxSprite* p = watched[i].get();
            // A piece turned into another by a colour bomb's ray goes without being removed.
            if (recorded[i] || !p->destroying || p->state == PieceState::Reserved) continue;
            recorded[i] = true;
            left.push_back({p->row, p->col, p->type, frame - base, p->score});
        }
        watchBoard();
    }

    std::vector<engine::RefPtr<BoxSprite>> watched;
    std::vector<bool> recorded;
};

TEST_F(SpecialItemLogicTest, ALineSetsOffTheSpecialsItReachesAndThePieceScoreGrowsAcrossThem)
{
    // A vertical line in column 4 reaches a bomb two cells down and a horizontal line three
    // cells up; the horizontal line then runs along row 7.
    putFullBoard({{51, 4, 4}, {72, 2, 4}, {63, 7, 4}});
    BoardGrid reference = grid();
    const BlastChain::Result expected = BlastChain::setOff(reference, {4, 4}, level.piecePoints);

    startInActionPass([this] { board->deleteBoxSprite(board->getCandy(4, 4), -1, true); });
    run(expected.frames + 30);

    EXPECT_EQ(leftSorted(), referenceOf(expected));
    EXPECT_EQ(level.piecePoints, expected.pieceScore);
    // The line reached the bomb after 2 x 0.06 s and the bomb went off 0.02 s after that.
    const auto bomb = std::find_if(left.begin(), left.end(), [](const Left& l) { return l.id == 72; });
    ASSERT_NE(bomb, left.end());
    EXPECT_EQ(bomb->frame, framesFor(BlastChain::kTriggerDelay) + framesFor(2 * BlastAreas::kLineStep));
    EXPECT_GT(left.size(), 17u);
}

TEST_F(SpecialItemLogicTest, ALinePassesAColourBombHittingOnlyTheFloorUnderIt)
{
    putFullBoard({{61, 3, 0}, {80, 3, 1}, {CandyId::Ice, 3, 1}});
    startInActionPass([this] { board->deleteBoxSprite(board->getCandy(3, 0), -1, true); });
    run(60);

    BoxSprite* bomb = board->getCandy(3, 1);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->type, CandyId::ColorBomb);
    EXPECT_EQ(bomb->state, PieceState::Idle);
    EXPECT_FALSE(bomb->destroying);
    EXPECT_NE(board->getCellInfo(3, 1)->bottomId, CandyId::Ice);
    EXPECT_EQ(board->getBottom(3, 1), nullptr);
    // The rest of the row is gone, the colour bomb did not go off.
    for (int c = 2; c < Board::kCols; ++c) EXPECT_TRUE(cellsLeft().count({3, c})) << c;
    EXPECT_EQ(cellsLeft().size(), 8u);
}

// A line lays golden floor on the cells it takes after it has crossed golden floor (never
// on a conveyor); a bomb only looks at its own cell, and then lays it on its whole square.
TEST_F(SpecialItemLogicTest, BlastsLayGoldenFloorOnceItIsUnderWay)
{
    putFullBoard({{61, 2, 4}, {CandyId::GoldenFloor, 2, 6}, {71, 6, 1}, {CandyId::GoldenFloor, 6, 1}});
    board->getCellInfo(2, 8)->bottomId = 290;
    startInActionPass([this] {
        board->deleteBoxSprite(board->getCandy(2, 4), -1, true);
        board->deleteBoxSprite(board->getCandy(6, 1), -1, true);
    });
    run(60);

    std::set<std::pair<int, int>> golden;
    for (int r = 0; r < Board::kRows; ++r)
        for (int c = 0; c < Board::kCols; ++c)
            if (CandyId::isGoldenFloor(board->getCellInfo(r, c)->bottomId)) golden.insert({r, c});
    std::set<std::pair<int, int>> expected{{2, 6}, {2, 7}};
    for (int r = 5; r <= 7; ++r)
        for (int c = 0; c <= 2; ++c) expected.insert({r, c});
    EXPECT_EQ(golden, expected);
    EXPECT_EQ(board->getCellInfo(2, 8)->bottomId, 290);
    // The pieces that left over golden floor due laid the real floor.
    EXPECT_EQ(board->getCellInfo(2, 7)->bottomId, CandyId::GoldenFloor);
    EXPECT_NE(board->getBottom(5, 0), nullptr);
}

TEST_F(SpecialItemLogicTest, AColourBombWithAPlainPieceTakesItsColourTogetherExceptUnderCovers)
{
    // Colour 2 (id 2) is everywhere 1 + (row + 2 col) mod 5 == 2; two of them are covered.
    putFullBoard({{80, 4, 4}, {2, 4, 5}, {CandyId::BoxCoverLast, 1, 0}, {CandyId::ChargeCover, 6, 0}});
    ASSERT_EQ(board->getCandy(1, 0)->type, 2);
    ASSERT_EQ(board->getCandy(6, 0)->type, 2);
    int expectedCount = 0;
    for (const auto& p : board->candies())
        if (p->type == 2) ++expectedCount;
    expectedCount -= 2;

    startInActionPass([this] { board->startCombination(3, board->getCandy(4, 4), board->getCandy(4, 5)); });
    run(framesFor(2.1) + 10);

    const int at = framesFor(2.1);
    int taken = 0;
    for (const Left& l : left) {
        if (l.id == CandyId::ColorBomb) {
            EXPECT_EQ(l.frame, 0);
            continue;
        }
        EXPECT_EQ(l.id, 2) << l;
        EXPECT_EQ(l.frame, at) << l;
        EXPECT_EQ(l.score, BlastAreas::kColorBombScore) << l;
        ++taken;
    }
    EXPECT_EQ(taken, expectedCount);
    EXPECT_FALSE(cellsLeft().count({1, 0}));
    EXPECT_FALSE(cellsLeft().count({6, 0}));
    EXPECT_EQ(level.movesSpent, 1);
}

TEST_F(SpecialItemLogicTest, AColourBombWithALineTurnsItsColourIntoLinesThatGoOffLastFirst)
{
    // Only a few pieces: three plain pieces of colour 3 and the line moved onto the bomb.
    put(3, 0, 0);
    put(3, 2, 6);
    put(3, 7, 2);
    put(1, 5, 5);
    put(52, 4, 4);
    put(80, 4, 5);
    startInActionPass([this] { board->startCombination(4, board->getCandy(4, 4), board->getCandy(4, 5)); });
    run(framesFor(BlastAreas::kColorBombRayTime) + 1);

    // Every target is a line of colour 3 now, reserved until it goes.
    const std::vector<CellPos> targets{{0, 0}, {2, 6}, {4, 4}, {7, 2}};
    for (const CellPos& t : targets) {
        const BoxSprite* p = board->getCandy(t.row, t.col);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->type == 52 || p->type == 62) << p->type;
        EXPECT_EQ(p->state, PieceState::Reserved);
    }
    run(framesFor(4.0));

    // Each went off 0.15 s after the one collected after it (row-major), the last first.
    std::vector<int> frames;
    for (const CellPos& t : targets) {
        const auto l = std::find_if(left.begin(), left.end(), [&](const Left& x) {
            return x.row == t.row && x.col == t.col && CandyId::isLine(x.id);
        });
        ASSERT_NE(l, left.end()) << t.row << "," << t.col;
        EXPECT_EQ(l->score, BlastAreas::kColorBombScore);
        frames.push_back(l->frame);
    }
    for (std::size_t j = 0; j + 1 < frames.size(); ++j) EXPECT_EQ(frames[j] - frames[j + 1], 9) << j;
    EXPECT_EQ(frames.back(), framesFor(1.8 + 1.0 / 4 + 0.15));
    // Only the four targets credit the colour bomb's points; the plain piece of another
    // colour at (5, 5) is no target (a line may take it with the piece score).
    EXPECT_EQ(std::count_if(left.begin(), left.end(), [](const Left& l) { return l.score == 50; }), 4);
}

// A colour bomb going off by itself (removed with the trigger) clears a random normal colour
// of the level, each piece with 50 points 2.1 s after it started.
TEST_F(SpecialItemLogicTest, AColourBombGoingOffByItselfClearsTheLevelsRandomColour)
{
    Level levelData;
    levelData.dropPool = {0, 4, 0};
    board->setLevelData(&levelData);
    putFullBoard({{80, 4, 4}});
    BoardGrid reference = grid();
    const BlastChain::Result expected =
        BlastChain::setOff(reference, {4, 4}, level.piecePoints, -1, [] { return CandyAndTargetID{4}; });

    startInActionPass([this] { board->deleteBoxSprite(board->getCandy(4, 4), -1, true); });
    run(expected.frames + 30);
    EXPECT_EQ(leftSorted(), referenceOf(expected));
    EXPECT_EQ(std::count_if(left.begin(), left.end(), [](const Left& l) { return l.id == 4; }),
              static_cast<long>(left.size()) - 1);
    EXPECT_GT(left.size(), 10u);
    board->setLevelData(nullptr);
}

TEST_F(SpecialItemLogicTest, AColourBombWithoutATargetColourClearsNothing)
{
    putFullBoard();
    // No level data: the random colour of a target 0 is none; a treasure has no colour.
    startInActionPass([this] {
        SpecialItemLogic::doFiveItemLogic(board, 4, 4, CandyId::Treasure);
        SpecialItemLogic::doFiveItemLogic(board, 4, 4, CandyId::RandomColor);
    });
    run(framesFor(3.0));
    EXPECT_TRUE(left.empty());
    for (const auto& p : board->candies()) EXPECT_EQ(p->state, PieceState::Idle);
}

// A bomb going off in the bottom row takes 3 x 2; two bombs swapped in a corner take 3 x 3.
TEST_F(SpecialItemLogicTest, ABombInTheBottomRowTakesOnlyCellsOnTheBoard)
{
    putFullBoard({{71, 0, 4}});
    startInActionPass([this] { board->deleteBoxSprite(board->getCandy(0, 4), -1, true); });
    run(framesFor(BlastChain::kTriggerDelay));
    const std::set<std::pair<int, int>> block{{0, 3}, {0, 4}, {0, 5}, {1, 3}, {1, 4}, {1, 5}};
    // The square's cells flash as the bomb goes off.
    std::set<std::pair<int, int>> flashing;
    for (int r = 0; r < Board::kRows; ++r)
        for (int c = 0; c < Board::kCols; ++c)
            if (board->getBgEffectFlag(r, c)) flashing.insert({r, c});
    EXPECT_EQ(flashing, block);
    run(60);
    EXPECT_EQ(cellsLeft(), block);
}

TEST_F(SpecialItemLogicTest, TwoBombsInACornerTakeThreeByThree)
{
    putFullBoard({{72, 0, 0}, {73, 0, 1}});
    startInActionPass([this] { board->startCombination(7, board->getCandy(0, 0), board->getCandy(0, 1)); });
    run(60);
    std::set<std::pair<int, int>> block;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) block.insert({r, c});
    EXPECT_EQ(cellsLeft(), block);
    // Without the pair's animation the blast and the release come at once.
    EXPECT_FALSE(board->isLocked());
    EXPECT_EQ(level.updateStops, 1);
    EXPECT_EQ(level.updateStarts, 1);
}

TEST_F(SpecialItemLogicTest, TwoColourBombsClearTheBoardInDiamondWaves)
{
    putFullBoard({{80, 4, 4}, {80, 4, 5}});
    BoardGrid reference = grid();
    const BlastAreas::CombinationPlan plan = BlastAreas::combination(reference, 8, {4, 4}, {4, 5});
    const BlastChain::Result expected = BlastChain::runCombination(reference, plan, level.piecePoints);

    startInActionPass([this] { board->startCombination(8, board->getCandy(4, 4), board->getCandy(4, 5)); });
    // Locked and paused for 2.2 s, then the waves start.
    run(framesFor(BlastAreas::kDoubleColorBombWait) - 1);
    EXPECT_TRUE(board->isLocked());
    EXPECT_FALSE(level.updating);
    step();
    EXPECT_FALSE(board->isLocked());
    EXPECT_TRUE(level.updating);
    run(expected.frames + 30);

    EXPECT_EQ(leftSorted(), referenceOf(expected));
    EXPECT_EQ(left.size(), 81u);
    // Every ring of equal distance from the swap cell goes in one frame, rings outward.
    std::vector<int> ringFrame(17, -1);
    for (const Left& l : left) {
        if (l.frame == 0) continue; // the pair
        const int d = std::abs(l.row - 4) + std::abs(l.col - 4);
        if (ringFrame[d] < 0) ringFrame[d] = l.frame;
        EXPECT_EQ(l.frame, ringFrame[d]) << l;
    }
    for (int d = 1; d <= 8; ++d) EXPECT_GT(ringFrame[d], ringFrame[d - 1]) << d;
    EXPECT_EQ(ringFrame[1], framesFor(BlastAreas::kDoubleColorBombWait) + framesFor(2 * BlastAreas::kWaveStep));
    EXPECT_FALSE(board->isLocked());
    EXPECT_TRUE(level.updating);
}

// --- every combination against the reference run ---------------------------------------------

struct CombinationCase {
    int code;
    CandyAndTargetID first;
    CellPos firstCell;
    CandyAndTargetID second;
    CellPos secondCell;
};

void PrintTo(const CombinationCase& c, std::ostream* out) { *out << "code " << c.code; }

class CombinationReferenceTest : public SpecialItemLogicTest,
                                 public ::testing::WithParamInterface<CombinationCase> {};

TEST_P(CombinationReferenceTest, TakesTheCellsOfTheReferenceRunInItsFrames)
{
    const CombinationCase c = GetParam();
    putFullBoard({{c.first, c.firstCell.row, c.firstCell.col}, {c.second, c.secondCell.row, c.secondCell.col}});
    BoardGrid reference = grid();
    const BlastAreas::CombinationPlan plan = BlastAreas::combination(reference, c.code, c.firstCell, c.secondCell);
    engine::Random::seed(5);
    const BlastChain::Result expected = BlastChain::runCombination(reference, plan, level.piecePoints);
    engine::Random::seed(5);

    startInActionPass([this, c] {
        board->startCombination(c.code, board->getCandy(c.firstCell.row, c.firstCell.col),
                                board->getCandy(c.secondCell.row, c.secondCell.col));
    });
    // Without the line's effect (line and bomb) or the bombs' animation the lock ends at
    // once; the two colour bombs hold it for a fixed time.
    EXPECT_EQ(board->isLocked(), c.code == 8);
    EXPECT_EQ(board->isShuffleDelayed(), c.code >= 6);
    run(expected.frames + 60);

    EXPECT_EQ(leftSorted(), referenceOf(expected));
    EXPECT_EQ(level.piecePoints, expected.pieceScore);
    EXPECT_EQ(level.movesSpent, 1);
    EXPECT_FALSE(board->isLocked());
    EXPECT_EQ(level.updateStops, level.updateStarts);
    EXPECT_EQ(level.updateStops, plan.locksBoard ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Codes3To8, CombinationReferenceTest,
                         ::testing::Values(CombinationCase{3, 80, {4, 4}, 2, {4, 5}},
                                           CombinationCase{4, 73, {2, 3}, 80, {3, 3}},
                                           CombinationCase{5, 51, {4, 4}, 63, {4, 5}},
                                           CombinationCase{6, 64, {4, 4}, 71, {5, 4}},
                                           CombinationCase{6, 71, {1, 7}, 54, {1, 8}},
                                           CombinationCase{7, 72, {4, 4}, 74, {3, 4}},
                                           CombinationCase{8, 80, {0, 8}, 80, {1, 8}}));

// --- butterflies -------------------------------------------------------------------------------

struct ButterflyCase {
    int code;
    CandyAndTargetID first;
    CandyAndTargetID second;
    int carried; // the butterfly's carried special afterwards (0: both are butterflies)
};

void PrintTo(const ButterflyCase& c, std::ostream* out) { *out << "code " << c.code; }

class ButterflyCombinationTest : public SpecialItemLogicTest, public ::testing::WithParamInterface<ButterflyCase> {};

// The pair goes at once; a line or bomb leaves without going off and rides on the butterfly;
// two butterflies get a third on the second's cell that takes off 0.1 s later.
TEST_P(ButterflyCombinationTest, ThePairTakesOffCarryingTheSpecial)
{
    const ButterflyCase c = GetParam();
    putFullBoard({{c.first, 4, 4}, {c.second, 4, 5}});
    BoxSprite* first = board->getCandy(4, 4);
    BoxSprite* second = board->getCandy(4, 5);
    startInActionPass([&] { board->startCombination(c.code, first, second); });
    EXPECT_EQ(level.movesSpent, 1);
    EXPECT_TRUE(board->isShuffleDelayed());
    EXPECT_TRUE(first->destroying);
    EXPECT_TRUE(second->destroying);

    const std::set<std::pair<int, int>> pair{{4, 4}, {4, 5}};
    if (c.code == 9) {
        BoxSprite* placed = nullptr;
        for (const auto& p : board->candies())
            if (p.get() != second && p->row == 4 && p->col == 5) placed = p.get();
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->type, c.second);
        run(framesFor(BlastAreas::kButterflyPairDelay) - 1);
        EXPECT_FALSE(placed->destroying);
        step();
        EXPECT_TRUE(placed->destroying);
    } else {
        auto* butterfly = dynamic_cast<ButterflyBoxSprite*>(CandyId::isButterfly(c.first) ? first : second);
        ASSERT_NE(butterfly, nullptr);
        EXPECT_EQ(butterfly->getCarriedEffect(), c.carried);
    }
    // No blast started where the pair stood: the special's first cells would be gone by now.
    run(10);
    EXPECT_EQ(cellsLeft(), pair);
}

INSTANTIATE_TEST_SUITE_P(Codes9To12, ButterflyCombinationTest,
                         ::testing::Values(ButterflyCase{9, 421, 423, 0}, ButterflyCase{10, 52, 421, 2},
                                           ButterflyCase{11, 421, 63, 1}, ButterflyCase{12, 74, 424, 3}));

// While the rays play the targets (and a cover over one) are lifted into the board above the
// layers; what is still standing when the sweep ends goes back to its layer.
TEST_F(SpecialItemLogicTest, AColourBombLiftsItsTargetsAboveTheLayersAndPutsBackWhatStays)
{
    put(80, 4, 4);
    put(2, 4, 5);
    put(2, 0, 0);
    put(CandyId::MaskCover, 0, 0);
    BoxSprite* covered = board->getCandy(0, 0);
    BoxSprite* cover = board->getTop(0, 0);
    startInActionPass([this] { board->startCombination(3, board->getCandy(4, 4), board->getCandy(4, 5)); });
    run(framesFor(BlastAreas::kColorBombRayTime));

    EXPECT_EQ(covered->getParent(), board);
    EXPECT_EQ(covered->getLocalZOrder(), SpecialItemLogic::kEffectDepth);
    EXPECT_EQ(cover->getParent(), board);
    EXPECT_EQ(cover->getLocalZOrder(), SpecialItemLogic::kLiftedCoverDepth);
    EXPECT_EQ(covered->getPosition(), BoxSprite::cellCentre(0, 0));
    EXPECT_EQ(covered->state, PieceState::Reserved);

    run(framesFor(2.1));
    // The one-hit cover took the hit; the piece under it stays, idle, back in its layer.
    EXPECT_EQ(board->getTop(0, 0), nullptr);
    EXPECT_EQ(board->getCandy(0, 0), covered);
    EXPECT_EQ(covered->state, PieceState::Idle);
    EXPECT_EQ(covered->getParent(), board->getElementLayer());
    EXPECT_EQ(covered->getLocalZOrder(), 0) << "back at the depth of the other pieces";
    EXPECT_TRUE(cellsLeft().count({4, 5}));
}

// --- effect records ------------------------------------------------------------------------------

// Effect data whose seven records each name their own sound, "sounds/effect<i>.mp3", with
// animations that cannot be made.
class SpecialSoundTest : public SpecialItemLogicTest {
protected:
    void SetUp() override
    {
        SpecialItemLogicTest::SetUp();
        testsupport::GameDataFile file(21);
        file.tables[6] = {"effect", {0, 2, 0, 0}, {}};
        for (int i = 0; i < 7; ++i)
            file.tables[6].records.push_back(
                {{}, {"effect", testsupport::GameDataFile::Cell(-1, -1), soundOf(i), "group" + std::to_string(i)}});
        folder.write("gamedata.bin", file.bytes());
        ASSERT_TRUE(cc::EditorDataManager::getInstance().initGameDataWithFile("gamedata.bin"));
        qen::RunDataManager::getInstance().initDatas();
    }

    void TearDown() override
    {
        cc::EditorDataManager::getInstance().clear();
        qen::RunDataManager::getInstance().clear();
        SpecialItemLogicTest::TearDown();
    }

    static std::string soundOf(int record) { return "sounds/effect" + std::to_string(record) + ".mp3"; }

    int soundCount(const std::string& sound) const
    {
        return static_cast<int>(std::count(effects.sounds.begin(), effects.sounds.end(), sound));
    }

    testsupport::ResourceFolder folder;
};

TEST_F(SpecialSoundTest, EachCombinationPlaysTheSoundOfItsEffectRecord)
{
    struct Case {
        int code;
        CandyAndTargetID first;
        CandyAndTargetID second;
        int record;
    };
    const std::vector<Case> cases{{3, 80, 2, 6}, {5, 51, 62, 4}, {6, 61, 72, 0}, {7, 71, 73, 3}, {8, 80, 80, 5}};
    int row = 0;
    for (const Case& c : cases) {
        put(c.first, row, 0);
        put(c.second, row, 1);
        board->startCombination(c.code, board->getCandy(row, 0), board->getCandy(row, 1));
        EXPECT_EQ(soundCount(soundOf(c.record)), 1) << "code " << c.code;
        row += 2;
    }
}

TEST_F(SpecialSoundTest, AColourBombWithoutATargetColourStillPlaysItsSound)
{
    putFullBoard();
    startInActionPass([this] { SpecialItemLogic::doFiveItemLogic(board, 4, 4, CandyId::Treasure); });
    run(framesFor(3.0));
    EXPECT_EQ(soundCount(soundOf(6)), 1);
    EXPECT_TRUE(left.empty());
}

// --- long combinations waiting for their animations ------------------------------------------

// Skeletal effects whose only record is the hero's 0.5 s "attack" for the vertical line
// special's death effect in colour 1.
class HeroRecords : public SpineEffectRecords {
public:
    std::string getEffectGroupName(int) const override { return {}; }
    NewEffect getNewEffect(int kind, int index) const override
    {
        return kind == 0 && index == 1 ? NewEffect{"hero", "attack", "", "", ""} : NewEffect{};
    }
};

// A board in a running scene with the animation players' world: the hero skeleton, its
// 0.5 s action "attack" as animation (1, 0), and effect data whose bomb-pair animations
// (new effects of group 2) are that action.
class LongCombinationTest : public testsupport::AniPlayerFixture {
protected:
    void SetUp() override
    {
        AniPlayerFixture::SetUp();
        addHeroSide();
        testsupport::GameDataFile file(21);
        file.tables[20] = {"newEffect", {1, 2, 0, 0, 0, 0, 0}, {}};
        for (int i = 0; i < 6; ++i)
            file.tables[20].records.push_back({{}, {2, testsupport::GameDataFile::Cell(kHero, 0), "", "", "", "", ""}});
        addResource("gamedata.bin", file.bytes());
        ASSERT_TRUE(editor().initGameDataWithFile("gamedata.bin"));
        qen::RunDataManager::getInstance().initDatas();
        SpineParticleEffect::setRecords(&records);

        engine::Scene* scene = director().getRunningScene();
        if (!scene) {
            scene = engine::Scene::create();
            director().runWithScene(scene);
        }
        board = Board::create();
        scene->addChild(board);
        board->setLevelContext(&level);
        level.boards.push_back(board);
    }

    void TearDown() override
    {
        SpineParticleEffect::setRecords(nullptr);
        qen::RunDataManager::getInstance().clear();
        AniPlayerFixture::TearDown();
    }

    // The pair at the two cells, every other cell a plain piece (no line anywhere); one frame.
    void putPairOnFullBoard(CandyAndTargetID first, CellPos a, CandyAndTargetID second, CellPos b)
    {
        const BoardGrid grid = testsupport::fullBoardWithoutLines();
        for (int r = 0; r < Board::kRows; ++r)
            for (int c = 0; c < Board::kCols; ++c) {
                const CellPos p{r, c};
                const CandyAndTargetID id = p == a ? first : p == b ? second : grid.pieceAt(r, c);
                if (!effects.elementByType(id)) effects.addElement(id);
                board->createBoxSprite(id)->setPos(r, c);
            }
        director().stepFrame();
    }

    // Frames until the board is unlocked (at most `limit`).
    int framesUntilUnlocked(int limit)
    {
        int n = 0;
        while (board->isLocked() && n < limit) {
            director().stepFrame();
            ++n;
        }
        return n;
    }

    int piecesLeft() const { return static_cast<int>(board->candies().size()); }

    HeroRecords records;
    testsupport::FakePieceEffects effects;
    testsupport::HeadlessLevelContext level;
    Board* board = nullptr;
};

TEST_F(LongCombinationTest, LineAndBombHoldTheBoardWhileTheLinesEffectPlays)
{
    putPairOnFullBoard(51, {4, 4}, 71, {5, 4});
    board->startCombination(6, board->getCandy(4, 4), board->getCandy(5, 4));
    EXPECT_FALSE(level.updating);
    const int held = framesUntilUnlocked(200);
    // The effect plays its 0.5 s, then leaves its board; the lines come later.
    EXPECT_GE(held, framesFor(0.5));
    EXPECT_LT(held, framesFor(BlastAreas::kLineAndBombFirstWave));
    EXPECT_TRUE(level.updating);
    EXPECT_EQ(level.updateStarts, 1);
    EXPECT_EQ(piecesLeft(), 79);
}

TEST_F(LongCombinationTest, TwoBombsWaitForTheirAnimationThenTakeFiveByFive)
{
    putPairOnFullBoard(72, {4, 4}, 74, {3, 4});
    board->startCombination(7, board->getCandy(4, 4), board->getCandy(3, 4));
    EXPECT_FALSE(level.updating);
    const int held = framesUntilUnlocked(200);
    EXPECT_GE(held, framesFor(0.5));
    EXPECT_LT(held, 200);
    // Nothing but the pair was taken before the animation ended; then the 5 x 5 square.
    EXPECT_EQ(piecesLeft(), 79);
    director().runFrames(framesFor(1.0));
    EXPECT_EQ(piecesLeft(), 81 - 25);
    EXPECT_TRUE(level.updating);
}

// The colour bomb's skeleton plays 3 s, longer than its sweep: a piece still standing after
// its ray (its one-hit cover took the hit) stays above the layers until the skeleton has gone.
TEST_F(LongCombinationTest, ColourBombTargetsGoBackToTheirLayerWhenItsSkeletonHasGone)
{
    testsupport::SkeletonWriter sweep;
    sweep.bone("root", "", 0.f, 0.f).bone(SpecialItemLogic::kColorBombBone, "root", 0.f, 0.f);
    testsupport::SkeletonWriter::Key start;
    testsupport::SkeletonWriter::Key end;
    end.time = 3.f;
    end.a = 90.f;
    testsupport::SkeletonWriter::AnimationDesc turn;
    turn.name = SpecialItemLogic::kColorBombSkeleton;
    turn.timelines.push_back({"root", "rotate", {start, end}});
    sweep.animation(turn);
    addResource("EFFECT/5xiao.json", sweep.json());
    addResource("EFFECT/5xiao.atlas", testsupport::atlasText("hero.png", 16, 16, {{"body", 0, 0, 8, 16, false}}));
    putPairOnFullBoard(80, {4, 4}, 2, {4, 5});
    BoxSprite* covered = board->getCandy(1, 0);
    ASSERT_EQ(covered->type, 2);
    effects.addElement(CandyId::MaskCover);
    board->createTopSprite(CandyId::MaskCover)->setPos(1, 0);
    board->getCellInfo(1, 0)->topId = CandyId::MaskCover;

    board->startCombination(3, board->getCandy(4, 4), board->getCandy(4, 5));
    director().runFrames(framesFor(2.1) + 2);
    EXPECT_EQ(board->getCandy(1, 0), covered);
    EXPECT_EQ(covered->state, PieceState::Idle);
    EXPECT_EQ(covered->getParent(), board);
    ASSERT_TRUE(director().runUntil([&] { return covered->getParent() != board; }, framesFor(2.0)));
    EXPECT_EQ(covered->getParent(), board->getElementLayer());
}

} // namespace
