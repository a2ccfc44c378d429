/*
 * Checks the board's grid model on its own, one local board per test. Flow directions are set cell
 * by cell and only become links when linkFlows runs, so the links are read after that call. The
 * other tests place layers and pieces and then move a piece, to show which values belong to the
 * cell and which travel with the piece.
 */
#include "game/board/BoardGrid.h"

#include <gtest/gtest.h>

namespace {

TEST(BoardGrid, FlowDirectionsLinkTheCellTheyPointInto)
{
    BoardGrid board;
    board.setFlow(4, 4, FlowDirection::TowardsLowerColumn);
    board.setFlow(4, 0, FlowDirection::TowardsLowerColumn); // points off the board
    board.setFlow(2, 2, FlowDirection::TowardsHigherRow);
    board.setFlow(6, 6, FlowDirection::TowardsHigherColumn);
    board.setFlow(8, 1, FlowDirection::TowardsLowerRow);
    board.linkFlows();
    EXPECT_EQ(board.cellAt(4, 3)->flowFrom, board.cellAt(4, 4));
    EXPECT_EQ(board.cellAt(3, 2)->flowFrom, board.cellAt(2, 2));
    EXPECT_EQ(board.cellAt(6, 7)->flowFrom, board.cellAt(6, 6));
    EXPECT_EQ(board.cellAt(7, 1)->flowFrom, board.cellAt(8, 1));
    int linked = 0;
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) linked += board.cellAt(row, col)->flowFrom != nullptr;
    // Five flows were set, but the one at (4, 0) points to column -1 and links nothing, which
    // leaves four.
    EXPECT_EQ(linked, 4);
}

TEST(BoardGrid, StepsInAndAgainstTheFlow)
{
    const CellPos at{4, 4};
    EXPECT_EQ(stepInFlow(at, 201), (CellPos{4, 3}));
    EXPECT_EQ(stepInFlow(at, 202), (CellPos{4, 5}));
    EXPECT_EQ(stepInFlow(at, 203), (CellPos{5, 4}));
    EXPECT_EQ(stepInFlow(at, 204), (CellPos{3, 4}));
    EXPECT_EQ(stepAgainstFlow(at, 201), (CellPos{4, 5}));
    EXPECT_EQ(stepAgainstFlow(at, 204), (CellPos{5, 4}));
    // An id that is no flow direction, such as 0 or 7, returns the position unchanged.
    EXPECT_EQ(stepInFlow(at, 0), at);
    EXPECT_EQ(stepAgainstFlow(at, 7), at);
}

TEST(BoardGrid, LayersAndDump)
{
    BoardGrid board(2);
    EXPECT_EQ(board.cellAt(3, 5)->boardIndex, 2);
    EXPECT_EQ(board.cellAt(9, 0), nullptr);
    board.setPiece(8, 0, 1, 3);
    board.setFloor(8, 0, 40);
    board.setCover(8, 0, 120);
    board.setHole(8, 1);
    EXPECT_EQ(board.pieceStateAt(8, 0), 3);
    EXPECT_EQ(board.cellAt(8, 0)->bottomId, 40);
    EXPECT_EQ(board.cellAt(8, 0)->topId, 120);
    // The move carries the piece and its state 3; floor 40 and cover 120 stay on (8, 0).
    board.movePiece({8, 0}, {7, 0});
    EXPECT_EQ(board.pieceAt(8, 0), 0);
    EXPECT_EQ(board.pieceAt(7, 0), 1);
    EXPECT_EQ(board.pieceStateAt(7, 0), 3);
    const std::string dump = board.dump();
    // The dump starts with row 8, the highest, and writes piece/floor/cover per cell, with # for a
    // hole.
    EXPECT_EQ(dump.substr(0, dump.find('\n')), "0/40/120 # 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0 0/0/0");
}

} // namespace

namespace {

TEST(BoardGrid, PathCountTravelsWithThePiece)
{
    BoardGrid board;
    board.setPiecePathCount(1, 1, 3); // no piece: ignored
    EXPECT_EQ(board.piecePathCountAt(1, 1), 0);
    board.setPiece(1, 1, 2, 4);
    board.setPiecePathCount(1, 1, 2);
    board.movePiece({1, 1}, {0, 1});
    EXPECT_EQ(board.piecePathCountAt(0, 1), 2);
    EXPECT_EQ(board.pieceStateAt(0, 1), 4);
    EXPECT_EQ(board.piecePathCountAt(1, 1), 0);
    board.setPiece(0, 1, 3); // a new piece starts at rest
    EXPECT_EQ(board.piecePathCountAt(0, 1), 0);
    // Reading off the board gives 0 instead of failing.
    EXPECT_EQ(board.piecePathCountAt(-1, 0), 0);
}

} // namespace
