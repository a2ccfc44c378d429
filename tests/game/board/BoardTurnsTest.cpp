#include "game/board/Board.h"

#include "game/board/BoardGrid.h"
#include "game/board/BoardSpriteView.h"
#include "game/board/BoxSprite.h"
#include "game/board/MatchRules.h"
#include "game/board/PieceKinds.h"
#include "game/board/TurnEndRules.h"

#include "engine/platform/Random.h"
#include "tests/support/PieceBoardFixture.h"
#include "tests/support/SpriteBoardPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace {

using testsupport::PieceBoardFixture;
using testsupport::piecesPicture;
using testsupport::putPicture;
using Picture = std::vector<std::string>;

class BoardTurnsTest : public PieceBoardFixture {
protected:
    void SetUp() override
    {
        PieceBoardFixture::SetUp();
        engine::Random::seed(11);
    }

    void put(const Picture& picture) { testsupport::putPicture(*board, effects, picture); }

    // A second board of the level, in slot 1, in the running scene.
    Board* secondBoard()
    {
        Board* other = Board::create();
        director().getRunningScene()->addChild(other);
        other->setLevelContext(&level);
        level.boards.push_back(other);
        return other;
    }

    void frames(int n)
    {
        for (int i = 0; i < n; ++i) director().stepFrame();
    }

    int soundCount(const std::string& sound) const
    {
        return static_cast<int>(std::count(effects.sounds.begin(), effects.sounds.end(), sound));
    }
};

// ----- butterfly targets -----------------------------------------------------------------

TEST_F(BoardTurnsTest, ButterfliesInFlightNeverShareACell)
{
    // Covers, floors, plain pieces and specials: every cell is some list's target.
    put({"1/0/110 2/21 3 51",
         "4/0/111 5/40 6 72"});
    std::set<std::pair<int, int>> chosen;
    std::vector<CellPos> order;
    for (int flight = 0; flight < 20; ++flight) {
        const CellPos target = board->findTarget(false);
        if (target.row < 0) break;
        EXPECT_TRUE(chosen.insert({target.row, target.col}).second) << "cell chosen twice: " << target.row << "," << target.col;
        EXPECT_EQ(board->getTargetData(), target);
        order.push_back(target);
    }
    EXPECT_EQ(chosen.size(), 8u) << "each of the eight cells once, then none";
    EXPECT_EQ(board->butterflyLocks(), order);
    // Covers first, then floors, then plain pieces, specials last.
    const std::set<std::pair<int, int>> covers{{1, 0}, {0, 0}}, floors{{1, 1}, {0, 1}}, specials{{1, 3}, {0, 3}};
    EXPECT_TRUE(covers.count({order[0].row, order[0].col}) && covers.count({order[1].row, order[1].col}));
    EXPECT_TRUE(floors.count({order[2].row, order[2].col}) && floors.count({order[3].row, order[3].col}));
    EXPECT_TRUE(specials.count({order[6].row, order[6].col}) && specials.count({order[7].row, order[7].col}));

    // A butterfly that lands releases its cell: the next one may go there again.
    board->deleteButterflyTargetLockVec(order[5].row, order[5].col);
    EXPECT_FALSE(board->isLockByButterfly(order[5].row, order[5].col));
    EXPECT_EQ(board->findTarget(false), order[5]);
    EXPECT_EQ(board->findTarget(false), (CellPos{-1, -1}));
}

TEST_F(BoardTurnsTest, ButterflyLocksCountEachLock)
{
    // A start cell and a target may be one cell: each release frees one lock.
    board->addButterflyTargetLockVec(3, 4);
    board->addButterflyTargetLockVec(3, 4);
    board->deleteButterflyTargetLockVec(3, 4);
    EXPECT_TRUE(board->isLockByButterfly(3, 4));
    board->deleteButterflyTargetLockVec(3, 4);
    EXPECT_FALSE(board->isLockByButterfly(3, 4));
    board->deleteButterflyTargetLockVec(3, 4);
    EXPECT_TRUE(board->butterflyLocks().empty());
}

TEST_F(BoardTurnsTest, ButterflyTargetsComeFromTheBoardBeingPlayed)
{
    put({"1 2"});
    Board* played = secondBoard();
    testsupport::putPicture(*played, effects, {". . . 3"});
    level.currentBoard = 1;
    level.goals = {{3, 5, 0}};
    board->addButterflyTargetLockVec(0, 0); // the butterfly's own start cell

    EXPECT_EQ(board->findTarget(false), (CellPos{0, 3}));
    EXPECT_TRUE(played->isLockByButterfly(0, 3));
    EXPECT_EQ(played->getTargetData(), (CellPos{0, 3}));
    EXPECT_FALSE(board->isLockByButterfly(0, 3));
    EXPECT_EQ(board->getTargetData(), (CellPos{-1, -1}));
    EXPECT_EQ(board->findTarget(false), (CellPos{-1, -1})) << "the only piece there is taken";

    // Without a board in the current slot the butterfly's own board is searched.
    level.currentBoard = 4;
    const CellPos own = board->findTarget(false);
    EXPECT_EQ(own, (CellPos{0, 1})) << "(0, 0) is the butterfly's locked start cell";
}

TEST_F(BoardTurnsTest, ButterflyFromGoldenFloorGoesForCellsWithoutIt)
{
    // Covered pieces off golden floor first, then uncovered ones; golden cells are no target.
    put({"1/130 2 3/0/110",
         "4/130/110 5 6"});
    std::vector<CellPos> order;
    for (CellPos t = board->findTarget(true); t.row >= 0; t = board->findTarget(true)) order.push_back(t);
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], (CellPos{1, 2}));
    const std::set<std::pair<int, int>> uncovered{{1, 1}, {0, 1}, {0, 2}};
    EXPECT_TRUE(uncovered.count({order[1].row, order[1].col}));
}

} // namespace
