/*
 * Checks how matches are found on small drawn boards, for one cell with matchAt() and for one cell
 * or the whole board with hasMatch(). A picture becomes a BoardGrid, some tests then change a
 * cell's state, cover or hole mark, and the answer is compared. The last string of a picture is
 * row 0, so rows count upwards.
 */
#include "game/board/MatchRules.h"

#include "tests/support/BoardPicture.h"

#include <gtest/gtest.h>

namespace {

using namespace MatchRules;
using testsupport::boardFromPicture;

TEST(MatchRules, MatchCodeCountsRunsOfTwoOrMoreAndListsThemInOrder)
{
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        CellPos piece;
        int code;
        std::vector<CellPos> members;
    };
    // The code is ten times the other pieces in the column run plus the other pieces in the row
    // run: a row of three gives 2, a column of three 20, the L 22. Members list the piece asked
    // about first, then its row, then its column.
    const Case cases[] = {
        {"left end of a row of three", {"1 1 1"}, {0, 0}, 2, {{0, 0}, {0, 1}, {0, 2}}},
        {"middle of a row of three", {"1 1 1"}, {0, 1}, 2, {{0, 1}, {0, 0}, {0, 2}}},
        {"row of four from column 1", {"2 2 2 2"}, {0, 1}, 3, {{0, 1}, {0, 0}, {0, 2}, {0, 3}}},
        {"bottom of a column", {"3", "3", "3"}, {0, 0}, 20, {{0, 0}, {1, 0}, {2, 0}}},
        {"corner of an L", {"4", "4", "4 4 4"}, {0, 0}, 22, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}},
        {"pair only", {"1 1 2"}, {0, 0}, 0, {}},
        {"a line special matches its colour", {"1 50 1"}, {0, 0}, 2, {{0, 0}, {0, 1}, {0, 2}}},
        {"a walker and a ball match their colour", {"302 3 192"}, {0, 1}, 2, {{0, 1}, {0, 0}, {0, 2}}},
        {"colour bombs have no colour", {"80 80 80"}, {0, 0}, 0, {}},
        {"empty cell", {". 1 1"}, {0, 0}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MatchRun run = matchAt(boardFromPicture(c.picture), c.piece);
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.members, c.members);
    }
}

TEST(MatchRules, BusyPiecesAndCellsOutOfPlayBreakLines)
{
    BoardGrid board = boardFromPicture({"1 1 1 1"});
    // Taking column 2 out leaves (0, 0) a single neighbour, too few for a run.
    board.setPieceState(0, 2, 3);
    EXPECT_EQ(matchAt(board, {0, 0}).code, 0) << "a piece being destroyed";
    EXPECT_FALSE(hasMatch(board, {0, 0}));

    struct Case {
        CandyAndTargetID cover;
        bool matches;
    };
    // The cover lies on the middle piece, so one that blocks matching breaks the only run of
    // three.
    for (const Case& c : {Case{120, true}, Case{111, false}, Case{430, false}, Case{92, false}, Case{205, true}}) {
        SCOPED_TRACE(c.cover);
        BoardGrid covered = boardFromPicture({"1 1 1"});
        covered.setCover(0, 1, c.cover);
        EXPECT_EQ(hasMatch(covered, {0, 0}), c.matches);
    }
    BoardGrid hole = boardFromPicture({"1 1 1"});
    hole.cell(0, 2)->isHole = true;
    EXPECT_FALSE(hasMatch(hole, {0, 0}));
}

TEST(MatchRules, HasMatchScansTheWholeBoard)
{
    EXPECT_FALSE(hasMatch(boardFromPicture({"1 2 1", "2 1 2", "1 2 1"})));
    EXPECT_TRUE(hasMatch(boardFromPicture({"1 2 1", "2 1 2", "1 2 2 2"})));
    EXPECT_FALSE(hasMatch(BoardGrid()));
}

} // namespace
