/*
 * Checks the swap classifier and the line matching beneath it. canSwapCandy gives a negative code
 * when the swap is barred, 0 when it would do nothing, 1 or 2 when the piece from a or b makes a
 * line, and higher codes for pairs of specials. getCanBeBrokenCandys reports the line partners of
 * one cell, and hasMatch looks for a finished line on the board or at one cell.
 */
#include "game/board/SwapCheck.h"

#include "tests/support/BoardPicture.h"

#include <gtest/gtest.h>

namespace {

using testsupport::boardFromPicture;
using Cells = std::vector<CellPos>;

struct SwapCase {
    const char* name;
    std::vector<std::string> picture; // a at row 0 column 0, b at row 0 column 1
    int expected;
};

TEST(SwapCheck, CanSwapCandyClassifiesEveryCode)
{
    // Two cases show rules that are easy to break. 51 has colour 2, so 51 3 2 2 becomes 3 51 2 2
    // and lines up three. Cover 120 stops its own piece from being swapped, yet that piece still
    // counts as a partner in a line, while a piece under box cover 110 does neither.
    const SwapCase cases[] = {
        {"no piece at b", {"1 ."}, -1},
        {"a block does not move", {"10 1"}, -1},
        {"a box cover holds a", {"1/0/110 2"}, -1},
        {"the one-hit cover holds b", {"1 2/0/120"}, -1},
        {"a hole under b", {"1 #"}, -1},
        {"stick on a's right side", {"1/0/202 2"}, -2},
        {"stick on b's left side", {"1 2/0/200"}, -2},
        {"a stick on the far side is no bar", {"1/0/200 2/0/202"}, 0},
        {"colour bomb then coloured", {"80 3"}, 3},
        {"colour bomb then a ball", {"80 190"}, 3},
        {"coloured then colour bomb", {"52 80"}, 4},
        {"colour bomb and a treasure do nothing", {"80 30"}, 0},
        {"two lines of either kind", {"50 61"}, 5},
        {"line and bomb", {"50 70"}, 6},
        {"bomb and line", {"72 63"}, 6},
        {"two bombs", {"70 71"}, 7},
        {"two colour bombs", {"80 80"}, 8},
        {"two butterflies", {"420 425"}, 9},
        {"vertical line and butterfly", {"51 421"}, 10},
        {"butterfly and vertical line", {"421 51"}, 10},
        {"horizontal line and butterfly", {"60 420"}, 11},
        {"bomb and butterfly", {"420 73"}, 12},
        {"a at b's cell makes a row", {"1 2 1 1"}, 1},
        {"b at a's cell makes a column", {"3 . .", "3 . .", "1 3 ."}, 2},
        {"a line through a is tested before b", {"2 . . .", "2 . . .", "1 2 1 1"}, 1},
        {"a plain pair does nothing", {"1 2 3 1"}, 0},
        {"a line special swaps like its colour", {"51 3 2 2"}, 1},
        {"a box cover on a partner breaks the line", {"1 2 1 1/0/110"}, 0},
        {"the one-hit cover still matches", {"1 2 1 1/0/120"}, 1},
    };
    for (const SwapCase& c : cases) {
        const BoardGrid board = boardFromPicture(c.picture);
        EXPECT_EQ(SwapCheck::canSwapCandy(board, {0, 0}, {0, 1}), c.expected) << c.name;
    }
}

TEST(SwapCheck, MatchListNamesThePiecesWhereTheyStandNow)
{
    // 1 at (0,0) swapped right lands between the 1s of row 0 and under the 1s of column 1.
    const BoardGrid board = boardFromPicture({". 1 .", ". 1 .", "1 2 1 1"});
    Cells list;
    EXPECT_EQ(SwapCheck::canSwapCandy(board, {0, 0}, {0, 1}, &list), 1);
    // The moving piece is listed at (0,0), not at its landing cell (0,1); row partners follow,
    // then column partners.
    EXPECT_EQ(list, (Cells{{0, 0}, {0, 2}, {0, 3}, {1, 1}, {2, 1}}));
}

TEST(SwapCheck, MatchCodeCountsRowsAndColumnsOfAtLeastTwo)
{
    BoardGrid board = boardFromPicture({". 4 .", ". 4 .", "4 4 5"});
    Cells list;
    // The code is ten times the column partners plus the row partners, and a count below two
    // becomes 0. Two partners above and one at the left give 20, and the left one stays out of the
    // list.
    EXPECT_EQ(SwapCheck::getCanBeBrokenCandys(board, {0, 1}, &list), 20); // one row partner only
    EXPECT_EQ(list, (Cells{{0, 1}, {1, 1}, {2, 1}}));
    board.setPiece(0, 2, 53); // a line of colour 4 joins the row
    EXPECT_EQ(SwapCheck::getCanBeBrokenCandys(board, {0, 1}), 22);
    // The falling piece at (1,1) also cuts off (2,1) behind it, so the column part drops to 0 and
    // the two row partners remain.
    board.setPieceState(1, 1, 4); // a falling piece is not matched
    EXPECT_EQ(SwapCheck::getCanBeBrokenCandys(board, {0, 1}), 2);
    EXPECT_EQ(SwapCheck::getCanBeBrokenCandys(board, {5, 5}), 0);
}

TEST(SwapCheck, HasMatchFindsAnyColouredLine)
{
    BoardGrid board = boardFromPicture({"1 2 1 2", "2 1 2 1"});
    EXPECT_FALSE(SwapCheck::hasMatch(board));
    board.setPiece(1, 1, 2);
    board.setPiece(1, 2, 191); // a ball of colour 2: row 1 reads 1 2 2 2
    EXPECT_TRUE(SwapCheck::hasMatch(board));
    EXPECT_TRUE(SwapCheck::hasMatch(board, 1, 2));
    EXPECT_FALSE(SwapCheck::hasMatch(board, 0, 0));
}

} // namespace
