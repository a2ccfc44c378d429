#include "game/board/ConveyorRules.h"

#include "game/board/BoardGrid.h"

#include <gtest/gtest.h>

namespace {

using namespace ConveyorRules;

TEST(ConveyorRules, EachBeltCarriesTowardsItsSide)
{
    const CellPos at{4, 4};
    struct Case {
        CandyAndTargetID id;
        CellPos to;
    };
    const Case cases[] = {
        {290, {4, 5}}, {291, {4, 5}}, {2901, {4, 5}}, {292, {3, 4}}, {293, {3, 4}}, {2900, {3, 4}},
        {294, {4, 3}}, {295, {4, 3}}, {2903, {4, 3}}, {296, {5, 4}}, {297, {5, 4}}, {2902, {5, 4}},
        {40, {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(nextCell(at, c.id), c.to);
    }
}

// A closed loop of four belts around the square (3, 3), (3, 4), (4, 4), (4, 3):
// right along row 3, up column 4, left along row 4, down column 3.
BoardGrid loopBoard()
{
    BoardGrid board;
    board.setFloor(3, 3, 290);
    board.setFloor(3, 4, 296);
    board.setFloor(4, 4, 294);
    board.setFloor(4, 3, 292);
    return board;
}

const std::vector<CellPos> kLoop{{3, 3}, {3, 4}, {4, 3}, {4, 4}};

TEST(ConveyorRules, BeltsMoveTheirPiecesTogether)
{
    BoardGrid board = loopBoard();
    board.setPiece(3, 3, 1);
    board.setPiece(3, 4, 2);
    board.setPiece(4, 4, 3);
    board.setPiece(4, 3, 4);
    applyTurn(board, planTurn(board, kLoop));
    EXPECT_EQ(board.pieceAt(3, 4), 1);
    EXPECT_EQ(board.pieceAt(4, 4), 2);
    EXPECT_EQ(board.pieceAt(4, 3), 3);
    EXPECT_EQ(board.pieceAt(3, 3), 4);
}

TEST(ConveyorRules, ACoverTravelsWithItsBeltAndItsTopIdFollows)
{
    BoardGrid board = loopBoard();
    board.setPiece(3, 3, 5);
    board.setCover(3, 3, 112);
    board.setPiece(3, 4, 6);

    const std::vector<Step> steps = planTurn(board, kLoop);
    EXPECT_TRUE(steps[0].carriesCover);
    EXPECT_EQ(steps[0].coverId, 112);
    EXPECT_FALSE(steps[0].clearsNextTop);
    EXPECT_TRUE(steps[2].clearsNextTop) << "(4, 3) has no cover and empties (3, 3)";

    applyTurn(board, steps);
    EXPECT_EQ(board.coverAt(3, 4), 112);
    EXPECT_EQ(board.cellAt(3, 4)->topId, 112);
    EXPECT_EQ(board.coverAt(3, 3), 0);
    EXPECT_EQ(board.cellAt(3, 3)->topId, 0);
    EXPECT_EQ(board.pieceAt(3, 4), 5);
    EXPECT_EQ(board.pieceAt(4, 4), 6);

    for (int i = 0; i < 3; ++i) applyTurn(board, planTurn(board, kLoop));
    EXPECT_EQ(board.cellAt(3, 3)->topId, 112) << "round the loop in four turns";
    int covered = 0;
    for (const CellPos& c : kLoop) covered += board.cellAt(c)->topId != 0;
    EXPECT_EQ(covered, 1);
}

TEST(ConveyorRules, ABeltEndingOnAnOrdinaryCellLeavesItsCoverAlone)
{
    BoardGrid board;
    board.setFloor(2, 2, 291);
    board.setCover(2, 3, 111);
    board.setPiece(2, 2, 1);
    const Step s = plan(board, {2, 2});
    EXPECT_TRUE(s.moves);
    EXPECT_FALSE(s.clearsNextTop);
    applyTurn(board, {s});
    EXPECT_EQ(board.cellAt(2, 3)->topId, 111);
    EXPECT_EQ(board.pieceAt(2, 3), 1);
}

TEST(ConveyorRules, ABeltPointingOffTheBoardOrIntoAHoleCarriesNothing)
{
    BoardGrid board;
    board.setFloor(0, 8, 291);
    board.setPiece(0, 8, 3);
    board.setFloor(5, 5, 293);
    board.setPiece(5, 5, 4);
    board.setHole(4, 5);
    const std::vector<Step> steps = planTurn(board, {{0, 8}, {5, 5}});
    EXPECT_FALSE(steps[0].moves);
    EXPECT_FALSE(steps[1].moves);
    applyTurn(board, steps);
    EXPECT_EQ(board.pieceAt(0, 8), 3);
    EXPECT_EQ(board.pieceAt(5, 5), 4);
}

} // namespace

namespace {

// What a belt carries cannot land on a piece or cover that stays where it is: the next cell
// is no belt, or a belt that waits itself. Then the belt waits, and every belt feeding it.
TEST(ConveyorRules, ABeltWaitsWhenWhatItCarriesWouldLandOnWhatStays)
{
    struct Case {
        const char* name;
        bool coverOnMiddleBelt; // the belt (2, 3) holds a cover 111
        bool pieceAhead;        // the ordinary cell (2, 4) holds a piece 2
        bool coverAhead;        // the ordinary cell (2, 4) holds a cover 112
        bool pieceOnMiddleBelt; // the belt (2, 3) holds a piece 3
        bool firstMoves;
        bool middleMoves;
    };
    const Case cases[] = {
        {"empty cell ahead", false, false, false, true, true, true},
        {"piece ahead", false, true, false, true, false, false},
        {"piece ahead, middle belt empty", false, true, false, false, true, true},
        {"cover ahead, nothing carries a cover", false, false, true, true, true, true},
        {"cover ahead, a cover on the middle belt", true, false, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two belts along row 2, (2, 2) then (2, 3), carrying into the ordinary cell (2, 4).
        BoardGrid board;
        board.setFloor(2, 2, 291);
        board.setFloor(2, 3, 291);
        board.setPiece(2, 2, 1);
        if (c.coverOnMiddleBelt) board.setCover(2, 3, 111);
        if (c.pieceOnMiddleBelt) board.setPiece(2, 3, 3);
        if (c.pieceAhead) board.setPiece(2, 4, 2);
        if (c.coverAhead) board.setCover(2, 4, 112);
        const std::vector<Step> steps = planTurn(board, {{2, 2}, {2, 3}});
        EXPECT_EQ(steps[0].moves, c.firstMoves);
        EXPECT_EQ(steps[1].moves, c.middleMoves);
        applyTurn(board, steps);
        // Never two of a kind on one cell: every piece and cover is still on the board once.
        int pieces = 0;
        int covers = 0;
        for (int col = 2; col <= 4; ++col) {
            pieces += board.hasPiece(2, col);
            covers += board.coverAt(2, col) != 0;
            EXPECT_EQ(board.cellAt(2, col)->topId, board.coverAt(2, col)) << "column " << col;
        }
        EXPECT_EQ(pieces, 1 + c.pieceAhead + c.pieceOnMiddleBelt);
        EXPECT_EQ(covers, c.coverOnMiddleBelt + c.coverAhead);
    }
}

} // namespace

namespace {

// Two belts carrying into one cell: the one listed first in the level file (higher row,
// then lower column) delivers; the other waits while the first has something to bring.
TEST(ConveyorRules, OfTwoBeltsCarryingIntoOneCellTheFirstListedDelivers)
{
    struct Case {
        const char* name;
        bool pieceOnUpperBelt;
        bool coverOnUpperBelt;
        bool upperMoves;
        bool sideMoves;
        CandyAndTargetID pieceAtMeeting; // on (2, 4) after the turn
    };
    const Case cases[] = {
        {"both carry a piece", true, false, true, false, 1},
        {"the first is empty", false, false, true, true, 2},
        {"the first carries only a cover", false, true, true, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // (3, 4) carries down and (2, 3) carries right, both into the ordinary cell (2, 4).
        BoardGrid board;
        board.setFloor(3, 4, 293);
        board.setFloor(2, 3, 291);
        if (c.pieceOnUpperBelt) board.setPiece(3, 4, 1);
        if (c.coverOnUpperBelt) board.setCover(3, 4, 111);
        board.setPiece(2, 3, 2);
        const std::vector<Step> steps = planTurn(board, {{2, 3}, {3, 4}});
        EXPECT_EQ(steps[1].moves, c.upperMoves);
        EXPECT_EQ(steps[0].moves, c.sideMoves);
        applyTurn(board, steps);
        EXPECT_EQ(board.pieceAt(2, 4), c.pieceAtMeeting);
        const int pieces = board.hasPiece(3, 4) + board.hasPiece(2, 3) + board.hasPiece(2, 4);
        EXPECT_EQ(pieces, 1 + c.pieceOnUpperBelt) << "no piece lost";
    }
}

} // namespace
