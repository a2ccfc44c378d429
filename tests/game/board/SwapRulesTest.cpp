/*
 * Checks how a swap of two cells is judged, from the first legality test to the action that
 * follows. canBeSwaped answers whether the pair may be exchanged, canSwapCandy names what the
 * exchange would produce, and planSwap turns such an answer into an action with its cells in
 * order. The order of the two cells matters: it decides the slide direction and which side is
 * credited with a line. Boards drawn as pictures list the highest row first, so the last string is
 * row 0. The tables build a new board for each case, so no piece or cover carries over.
 */
#include "game/board/SwapRules.h"

#include "tests/support/BoardPicture.h"

#include <gtest/gtest.h>

namespace {

using namespace SwapRules;
using testsupport::boardFromPicture;

// A stick counts only when it lies on the border the two cells share. Covers 200, 201, 202 and 203
// put it on the left, top, right and bottom side of their own cell, so 202 on a and 200 on b both
// close the border between columns 0 and 1, while 200 on a leaves it open.
TEST(SwapRules, CanBeSwapedAsksNeighboursPiecesCellsAndSticks)
{
    struct Case {
        const char* name;
        CellPos a, b;
        CandyAndTargetID coverOfA, coverOfB;
        int expected;
    };
    // Row 0: 1 2 3 12 .   row 1: 4 5
    const Case cases[] = {
        {"right neighbour", {0, 0}, {0, 1}, 0, 0, SwapCheck::Allowed},
        {"upper neighbour", {0, 0}, {1, 0}, 0, 0, SwapCheck::Allowed},
        {"diagonal", {0, 0}, {1, 1}, 0, 0, SwapCheck::NotAllowed},
        {"two apart", {0, 0}, {0, 2}, 0, 0, SwapCheck::NotAllowed},
        {"off the board", {0, 0}, {-1, 0}, 0, 0, SwapCheck::NotAllowed},
        {"empty cell", {0, 3}, {0, 4}, 0, 0, SwapCheck::NotAllowed},
        {"block does not move", {0, 2}, {0, 3}, 0, 0, SwapCheck::NotAllowed},
        {"under the mask cover", {0, 0}, {0, 1}, 120, 0, SwapCheck::NotAllowed},
        {"under a box cover", {0, 0}, {0, 1}, 0, 111, SwapCheck::NotAllowed},
        {"under the charging cover", {0, 0}, {0, 1}, 430, 0, SwapCheck::NotAllowed},
        {"stick on a's right side", {0, 0}, {0, 1}, 202, 0, SwapCheck::Stick},
        {"stick on b's left side", {0, 0}, {0, 1}, 0, 200, SwapCheck::Stick},
        {"stick on a's far side", {0, 0}, {0, 1}, 200, 0, SwapCheck::Allowed},
        {"stick on a's top, sliding up", {0, 0}, {1, 0}, 201, 0, SwapCheck::Stick},
        {"stick on b's bottom, sliding up", {0, 0}, {1, 0}, 0, 203, SwapCheck::Stick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The higher row is written first, so "4 5" is row 1 and a at (0, 0) holds piece 1.
        BoardGrid board = boardFromPicture({"4 5", "1 2 3 12 ."});
        board.setCover(c.a.row, c.a.col, c.coverOfA);
        // In the off-board case b is (-1, 0), which has no cell to take a cover, so only
        // canBeSwaped sees that position.
        if (isOnBoard(c.b)) board.setCover(c.b.row, c.b.col, c.coverOfB);
        EXPECT_EQ(canBeSwaped(board, c.a, c.b), c.expected);
    }
}

// The codes are 0 for the side towards the higher row, 1 for the lower row, 2 for the lower column
// and 3 for the higher column. A diagonal pair has no facing side and gives -1.
TEST(SwapRules, SlideDirectionIsTheSideOfTheFirstCellFacingTheSecond)
{
    EXPECT_EQ(checkSlideDirection({4, 4}, {4, 5}), 3);
    EXPECT_EQ(checkSlideDirection({4, 4}, {4, 3}), 2);
    EXPECT_EQ(checkSlideDirection({4, 4}, {5, 4}), 0);
    EXPECT_EQ(checkSlideDirection({4, 4}, {3, 4}), 1);
    EXPECT_EQ(checkSlideDirection({4, 4}, {4, 4}), 2) << "the same cell counts as the same row";
    EXPECT_EQ(checkSlideDirection({4, 4}, {5, 5}), -1);
    BoardGrid board;
    // Cover 201 is a stick on the top side of (4, 4), so it separates that cell from (5, 4) only.
    // Despite its name, isHaveNoExchangeStick returns true when a stick does stand between the
    // cells, and it finds it from either side.
    board.setCover(4, 4, 201);
    EXPECT_FALSE(isHaveNoExchangeStick(board, {4, 4}, {6, 4})) << "not neighbours";
    EXPECT_TRUE(isHaveNoExchangeStick(board, {4, 4}, {5, 4}));
    EXPECT_TRUE(isHaveNoExchangeStick(board, {5, 4}, {4, 4}));
    EXPECT_FALSE(isHaveNoExchangeStick(board, {4, 4}, {3, 4}));
}

// Combinations of two specials give the same result in both orders, but a colour bomb with a
// coloured piece does not: 80 then 3 is ColorBombOnColor, while 4 then 80 is ColorOnColorBomb.
// Pairs without a combination fall through to the line search, and an empty cell or a block ends
// as Blocked.
TEST(SwapRules, CanSwapCandyClassifiesEveryPair)
{
    struct Case {
        const char* name;
        CandyAndTargetID a, b; // the pieces at (4, 4) and (4, 5)
        int expected;
    };
    const Case cases[] = {
        {"colour bomb onto a colour", 80, 3, SwapResult::ColorBombOnColor},
        {"colour bomb onto a line", 80, 52, SwapResult::ColorBombOnColor},
        {"colour bomb onto a butterfly", 80, 421, SwapResult::ColorBombOnColor},
        {"colour onto a colour bomb", 4, 80, SwapResult::ColorOnColorBomb},
        {"bomb onto a colour bomb", 72, 80, SwapResult::ColorOnColorBomb},
        {"vertical and horizontal line", 50, 61, SwapResult::LineAndLine},
        {"two vertical lines", 52, 53, SwapResult::LineAndLine},
        {"line and bomb", 62, 71, SwapResult::LineAndBomb},
        {"bomb and line", 71, 50, SwapResult::LineAndBomb},
        {"two bombs", 70, 73, SwapResult::BombAndBomb},
        {"two colour bombs", 80, 80, SwapResult::ColorBombAndColorBomb},
        {"two butterflies", 420, 421, SwapResult::ButterflyAndButterfly},
        {"vertical line and butterfly", 50, 420, SwapResult::VerticalLineAndButterfly},
        {"butterfly and vertical line", 422, 51, SwapResult::VerticalLineAndButterfly},
        {"horizontal line and butterfly", 60, 420, SwapResult::HorizontalLineAndButterfly},
        {"butterfly and horizontal line", 420, 65, SwapResult::HorizontalLineAndButterfly},
        {"bomb and butterfly", 70, 420, SwapResult::BombAndButterfly},
        {"butterfly and bomb", 423, 75, SwapResult::BombAndButterfly},
        {"colour bomb and treasure: no colour, no line", 80, 30, SwapResult::NoLine},
        {"two plain colours, no line", 5, 6, SwapResult::NoLine},
        {"empty second cell", 1, 0, SwapResult::Blocked},
        {"block", 12, 1, SwapResult::Blocked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With nothing else on the board no line can form, so each result comes from the two
        // pieces alone.
        BoardGrid board;
        board.setPiece(4, 4, c.a);
        board.setPiece(4, 5, c.b);
        EXPECT_EQ(canSwapCandy(board, {4, 4}, {4, 5}), c.expected);
    }
}

TEST(SwapRules, CanSwapCandyLooksForLinesWithThePiecesExchanged)
{
    // Row 0: a = 1 at column 0, b = 2 at column 1, then 1 1: a on b's cell makes a line.
    const BoardGrid firstMakes = boardFromPicture({"1 2 1 1"});
    // Exchanged, the row reads 2 1 1 1, so the first piece completes three in a row at columns 1
    // to 3.
    EXPECT_EQ(canSwapCandy(firstMakes, {0, 0}, {0, 1}), SwapResult::FirstMakesLine);
    EXPECT_EQ(firstMakes.pieceAt(0, 0), 1) << "the board is left as it was";
    EXPECT_EQ(firstMakes.pieceAt(0, 1), 2);

    // b = 2 on a's cell (column 0) completes the column of 2s above it; a makes nothing.
    const BoardGrid secondMakes = boardFromPicture({"2", "2", "1 2"});
    EXPECT_EQ(canSwapCandy(secondMakes, {0, 0}, {0, 1}), SwapResult::SecondMakesLine);
    // The same exchange with its arguments turned round: the 2 that completes the column is now
    // the first piece, so the result changes sides too.
    EXPECT_EQ(canSwapCandy(secondMakes, {0, 1}, {0, 0}), SwapResult::FirstMakesLine);

    // A busy piece in the way stops the line.
    BoardGrid busy = boardFromPicture({"1 2 1 1"});
    // Without the piece at column 3, the exchange leaves only two 1s side by side at columns 1 and
    // 2, one short of a line.
    busy.setPieceState(0, 3, 4);
    EXPECT_EQ(canSwapCandy(busy, {0, 0}, {0, 1}), SwapResult::NoLine);

    // A stick between two specials: no combination.
    BoardGrid stick = boardFromPicture({"50 61"});
    stick.setCover(0, 1, 200);
    EXPECT_EQ(canSwapCandy(stick, {0, 0}, {0, 1}), SwapResult::StickBetween);
    // The stick at (0, 1) is still there, so this also fixes the precedence: a cover that holds a
    // piece is reported before a stick between the cells.
    stick.setCover(0, 0, 120);
    EXPECT_EQ(canSwapCandy(stick, {0, 0}, {0, 1}), SwapResult::Blocked);
}

// The plan does not carry over each canSwapCandy answer. A stick gives Bump and a block gives
// Nothing, both with result NoLine, so callers have to read the action to tell them from a swap
// that slides back for want of a line.
TEST(SwapRules, PlanSwapBumpsSwapsBackOrMoves)
{
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        CandyAndTargetID coverOfA;
        SwapAction action;
        int result;
        // True when plan.first should be b instead of a, which happens when only b completes a
        // line.
        bool reversed;
        bool combination;
    };
    // a is (0, 0), b is (0, 1).
    const Case cases[] = {
        {"a line for a", {"1 2 1 1"}, 0, SwapAction::Swap, SwapResult::FirstMakesLine, false, false},
        {"a line for b only: roles reversed", {"2", "2", "1 2"}, 0, SwapAction::Swap, SwapResult::SecondMakesLine,
         true, false},
        {"no line", {"1 2"}, 0, SwapAction::SwapBack, SwapResult::NoLine, false, false},
        {"two specials", {"70 73"}, 0, SwapAction::Swap, SwapResult::BombAndBomb, false, true},
        {"stick", {"70 73"}, 202, SwapAction::Bump, SwapResult::NoLine, false, false},
        {"a block", {"12 3"}, 0, SwapAction::Nothing, SwapResult::NoLine, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the stick case the bombs 70 and 73 would combine, but cover 202 closes the right side
        // of a, so the plan must bump and start no combination.
        BoardGrid board = boardFromPicture(c.picture);
        board.setCover(0, 0, c.coverOfA);
        const SwapPlan plan = planSwap(board, {0, 0}, {0, 1});
        EXPECT_EQ(plan.action, c.action);
        EXPECT_EQ(plan.result, c.result);
        EXPECT_EQ(plan.first, c.reversed ? (CellPos{0, 1}) : (CellPos{0, 0}));
        EXPECT_EQ(plan.startsCombination(), c.combination);
        // Only a bump carries a direction. It is 3 here because b lies in the next higher column;
        // the other actions leave -1.
        EXPECT_EQ(plan.slideDirection, c.action == SwapAction::Bump ? 3 : -1);
    }
}

} // namespace
