/*
 * Checks how ice, rock and infection choose the cells they spread to, and how a spread takes
 * progress back from matching goals. Ice and rock give one neighbour or nothing, while infection
 * gives a list of candidates, diagonals included. Up means row + 1, and setting piece 0 empties a
 * cell.
 */
#include "game/board/SpreadRules.h"

#include "game/board/BoardGrid.h"

#include "tests/support/HeadlessLevelContext.h"

#include <gtest/gtest.h>

namespace {

using namespace SpreadRules;
using Cells = std::vector<CellPos>;

TEST(SpreadRules, IceTakesTheFirstBareNeighbourWithAMovablePiece)
{
    BoardGrid board;
    board.setFloor(4, 4, 40);
    board.setPiece(5, 4, 12);  // above: a block cannot move
    board.setPiece(3, 4, 2);
    board.setFloor(3, 4, 21); // below: has a floor
    board.setPiece(4, 5, 30); // right: a treasure moves
    board.setPiece(4, 3, 1);
    EXPECT_EQ(iceSpreadCell(board, {4, 4}), (CellPos{4, 5}));

    board.setPiece(4, 5, 0);
    EXPECT_EQ(iceSpreadCell(board, {4, 4}), (CellPos{4, 3}));
    board.setHole(4, 3);
    EXPECT_EQ(iceSpreadCell(board, {4, 4}), std::nullopt);
}

TEST(SpreadRules, RockTakesColouredPiecesUnderNoTopOrAStick)
{
    BoardGrid board;
    board.setPiece(4, 4, 90);
    board.setPiece(5, 4, 80);  // colour bomb: no colour
    board.setPiece(3, 4, 3);
    board.setCover(3, 4, 120); // covered
    board.setPiece(4, 5, 53);
    board.setCover(4, 5, 212); // a stick leaves it takeable
    EXPECT_EQ(rockSpreadCell(board, {4, 4}), (CellPos{4, 5}));
    board.setPiece(4, 5, 0);
    EXPECT_EQ(rockSpreadCell(board, {4, 4}), std::nullopt);
}

TEST(SpreadRules, InfectionCandidatesInRowThenColumnOrder)
{
    BoardGrid board;
    board.setPiece(4, 4, 280);
    board.setPiece(3, 5, 1);
    board.setPiece(3, 3, 301);
    board.setPiece(4, 3, 12);
    board.setPiece(5, 3, 421);
    board.setPiece(5, 5, 2);
    board.setCover(5, 5, 110);
    board.setPiece(5, 4, 190);
    // Block 12 at (4,3) and the covered piece at (5,5) are left out, as are the empty cells; 301,
    // 421 and 190 qualify beside the plain 1.
    EXPECT_EQ(infectionCandidates(board, {4, 4}), (Cells{{3, 3}, {3, 5}, {5, 3}, {5, 4}}));
    EXPECT_EQ(infectionCandidates(board, {0, 0}), Cells{});
}

TEST(SpreadRules, SpreadUncollectsItsGoalAndMayGoBelowZero)
{
    std::vector<LevelTarget> goals{{40, 10, 5}, {1, 10, 5}, {40, 3, 7}};
    EXPECT_TRUE(uncollectSpreadGoal(goals, 40));
    EXPECT_EQ(goals[0].collected, 4);
    EXPECT_EQ(goals[1].collected, 5);
    // Progress is first cut to the need and then lowered by one: 7 of 3 becomes 3, then 2. Both
    // goals with id 40 change, not just the first.
    EXPECT_EQ(goals[2].collected, 2) << "an over-collected goal first comes back to its need";

    goals[0].collected = 0;
    uncollectSpreadGoal(goals, 40);
    EXPECT_EQ(goals[0].collected, -1);
    EXPECT_FALSE(uncollectSpreadGoal(goals, 90));

    testsupport::HeadlessLevelContext level;
    level.goals = {{90, 6, 2}};
    // The overload for a level lowers the level's own goal and also triggers one target info
    // update.
    uncollectSpreadGoal(level, 90);
    EXPECT_EQ(level.goals[0].collected, 1);
    EXPECT_EQ(level.targetInfoUpdates, 1);
}

} // namespace
