/*
 * Checks what a piece removed at one cell does around it: which neighbouring obstacles go, which
 * neighbouring covers are hit and what happens to its own floor. Boards are filled cell by cell,
 * and neighbourDamage() returns the result as lists and flags. The last argument tells whether the
 * removal came from a match.
 */
#include "game/board/NeighbourDamage.h"

#include "game/board/BoardGrid.h"

#include <gtest/gtest.h>

namespace {

using Cells = std::vector<CellPos>;

TEST(NeighbourDamage, RemovesNeighbourObstaclesAboveBelowRightLeft)
{
    BoardGrid board;
    // The neighbours are placed in another order than the expected list, so that order has to come
    // from the function itself.
    board.setPiece(4, 4, 1);
    board.setPiece(3, 4, 90);  // below: rock
    board.setPiece(4, 3, 410); // left: shell
    board.setPiece(5, 4, 12);  // above: block
    board.setPiece(4, 5, 92);  // right: extra moves
    EXPECT_EQ(neighbourDamage(board, {4, 4}, false).removedPieces, (Cells{{5, 4}, {3, 4}, {4, 5}, {4, 3}}));

    // Other kinds stay, and so does an obstacle under a charging cover.
    board.setPiece(5, 4, 100);
    board.setPiece(4, 5, 2);
    // The rock stays because of this cover, and 100 and 2 are not obstacles, so only the shell at
    // (4, 3) is left to remove.
    board.setCover(3, 4, 430);
    EXPECT_EQ(neighbourDamage(board, {4, 4}, false).removedPieces, (Cells{{4, 3}}));
}

TEST(NeighbourDamage, EdgeCellsLookOnlyAtNeighboursOnTheBoard)
{
    BoardGrid board;
    board.setPiece(0, 0, 1);
    board.setPiece(1, 0, 13);
    board.setPiece(0, 1, 13);
    EXPECT_EQ(neighbourDamage(board, {0, 0}, false).removedPieces, (Cells{{1, 0}, {0, 1}}));
}

TEST(NeighbourDamage, OwnFloorBoardIceAndGoldenFloorDue)
{
    BoardGrid board;
    board.setFloor(4, 4, 22);
    NeighbourDamage d = neighbourDamage(board, {4, 4}, false);
    EXPECT_TRUE(d.hitsFloorBoard);
    EXPECT_FALSE(d.laysGoldenFloor);
    EXPECT_FALSE(d.hitsIce);

    board.setFloor(4, 4, 40);
    d = neighbourDamage(board, {4, 4}, false);
    EXPECT_FALSE(d.hitsFloorBoard);
    EXPECT_TRUE(d.hitsIce);

    board.setFloor(4, 4, 0);
    board.cell(4, 4)->bottomId = CandyId::GoldenFloorDue;
    d = neighbourDamage(board, {4, 4}, false);
    EXPECT_TRUE(d.laysGoldenFloor);
    EXPECT_FALSE(d.hitsFloorBoard);

    // A floor board under a due mark takes the hit first and its new id replaces the mark.
    board.setFloor(4, 4, 20);
    // The mark goes only into bottomId, and the floor board given to setFloor() still has to be
    // found beside it.
    board.cell(4, 4)->bottomId = CandyId::GoldenFloorDue;
    d = neighbourDamage(board, {4, 4}, false);
    EXPECT_TRUE(d.hitsFloorBoard);
    EXPECT_FALSE(d.laysGoldenFloor);
}

TEST(NeighbourDamage, BoxCoversAlwaysChargingCoversOnlyOnAMatch)
{
    BoardGrid board;
    board.setCover(5, 4, 111);
    board.setCover(3, 4, 430);
    board.setCover(4, 5, 120);
    board.setCover(4, 3, 113);
    NeighbourDamage d = neighbourDamage(board, {4, 4}, false);
    EXPECT_EQ(d.hitBoxCovers, (Cells{{5, 4}, {4, 3}}));
    EXPECT_TRUE(d.hitChargeCovers.empty());
    // The same board is asked again as a match, and now 430 is hit as well. Cover 120 is in
    // neither list.
    d = neighbourDamage(board, {4, 4}, true);
    EXPECT_EQ(d.hitChargeCovers, (Cells{{3, 4}}));
}

} // namespace
