/*
 * Checks the geometry rules for moving pieces between neighbouring cells: which direction one cell
 * lies from another, whether sticks, covers or holes forbid the move, and how a piece bounces on
 * landing. The cases are mostly tables run through one free function each, with the case's name or
 * inputs streamed so that a failure points at its row. Rows count upwards, so a smaller row number
 * means down.
 */
#include "game/level/FillRules.h"

#include "game/board/BoardGrid.h"

#include <gtest/gtest.h>

namespace {

using namespace FillRules;

TEST(FillRules, CellDirectionsOfNeighbours)
{
    struct Case {
        int r2, c2, expected;
    };
    // Only the sign of the row and column differences counts along a line: from (4, 4), both (3,
    // 4) and (0, 4) are Down. Equal cells have no direction and also report Down.
    const Case cases[] = {
        {3, 4, Down}, {5, 4, Up}, {4, 5, Right}, {4, 3, Left},          {5, 5, UpRight},
        {3, 3, DownLeft}, {3, 5, DownRight}, {5, 3, UpLeft}, {4, 4, Down}, // equal cells
        {0, 4, Down}, {8, 4, Up}, {4, 0, Left},                         // further along a line
    };
    for (const Case& c : cases)
        EXPECT_EQ(getCellDirection(4, 4, c.r2, c.c2), c.expected) << c.r2 << "," << c.c2;
    // The bottom row reports sideways moves as sideways, like every other row.
    EXPECT_EQ(getCellDirection(0, 3, 0, 4), Right);
    EXPECT_EQ(getCellDirection(0, 3, 0, 2), Left);
}

// A move between two cells of a plain board, with sticks set on some cells.
struct StickCase {
    const char* name;
    CellPos from;
    CellPos to;
    std::vector<std::pair<CellPos, CandyAndTargetID>> sticks;
    bool allowed;
};

TEST(FillRules, SticksCloseStraightAndDiagonalMoves)
{
    // A diagonal move has two routes, one round each corner, and a single open route is enough.
    // From (1, 1) to (0, 0) they run through (0, 1) and (1, 0). A left stick on (0, 1) closes the
    // second half of one and a bottom stick on (1, 0) the second half of the other, so together
    // they refuse the move.
    const StickCase cases[] = {
        {"down, open", {1, 1}, {0, 1}, {}, true},
        {"down, bottom stick on from", {1, 1}, {0, 1}, {{{1, 1}, 203}}, false},
        {"down, top stick on to", {1, 1}, {0, 1}, {{{0, 1}, 201}}, false},
        {"down, side sticks only", {1, 1}, {0, 1}, {{{1, 1}, 212}, {{0, 1}, 212}}, true},
        {"up, top stick on from", {0, 1}, {1, 1}, {{{0, 1}, 201}}, false},
        {"left, left stick on from", {1, 1}, {1, 0}, {{{1, 1}, 200}}, false},
        {"left, right stick on to", {1, 1}, {1, 0}, {{{1, 0}, 202}}, false},
        {"right, top and bottom sticks only", {1, 1}, {1, 2}, {{{1, 1}, 213}}, true},
        {"bottom row, sideways move meets a side stick", {0, 1}, {0, 2}, {{{0, 2}, 200}}, false},
        {"bottom row, sideways move ignores a bottom stick", {0, 1}, {0, 2}, {{{0, 1}, 203}}, true},
        {"down-left, open", {1, 1}, {0, 0}, {}, true},
        {"down-left, vertical route closed, horizontal open", {1, 1}, {0, 0}, {{{1, 1}, 203}}, true},
        {"down-left, horizontal route closed, vertical open", {1, 1}, {0, 0}, {{{1, 1}, 200}}, true},
        {"down-left, both sides of from closed", {1, 1}, {0, 0}, {{{1, 1}, 204}}, false},
        {"down-left, each route closed in its second half", {1, 1}, {0, 0}, {{{0, 1}, 200}, {{1, 0}, 203}}, false},
        {"down-left, the target closes both entries", {1, 1}, {0, 0}, {{{0, 0}, 206}}, false},
        {"up-right, one route open", {0, 0}, {1, 1}, {{{0, 1}, 201}}, true},
    };
    for (const StickCase& c : cases) {
        // A new board for each case keeps one row's sticks from closing another row's routes.
        BoardGrid board;
        for (const auto& [at, stick] : c.sticks) board.setCover(at.row, at.col, stick);
        EXPECT_EQ(c1CanToC2(board, board.cellAt(c.from), board.cellAt(c.to)), c.allowed) << c.name;
    }
}

TEST(FillRules, CellsThatCannotHoldAMovingPieceRefuseEveryMove)
{
    BoardGrid board;
    EXPECT_FALSE(c1CanToC2(board, board.cellAt(1, 1), nullptr));
    EXPECT_FALSE(c1CanToC2(board, nullptr, board.cellAt(1, 1)));
    for (const CandyAndTargetID cover : {110, 113, 120, 430}) {
        BoardGrid covered;
        covered.setCover(0, 1, cover);
        EXPECT_FALSE(c1CanToC2(covered, covered.cellAt(1, 1), covered.cellAt(0, 1))) << cover;
        // The cover is on the starting cell this time: it holds a piece in as well as keeping
        // others out.
        EXPECT_FALSE(c1CanToC2(covered, covered.cellAt(0, 1), covered.cellAt(0, 0))) << cover;
    }
    board.setHole(0, 1);
    EXPECT_FALSE(c1CanToC2(board, board.cellAt(1, 1), board.cellAt(0, 1)));
    // A hole round the corner of a diagonal move is no wall: only sticks are.
    BoardGrid holed;
    // These are both corner cells of the move from (1, 0) to (0, 1), so neither route avoids a
    // hole, yet the move is allowed.
    holed.setHole(0, 0);
    holed.setHole(1, 1);
    EXPECT_TRUE(c1CanToC2(holed, holed.cellAt(1, 0), holed.cellAt(0, 1)));
}

TEST(FillRules, LandingBounceGoesAgainstTheFlow)
{
    struct Case {
        int flow;
        float dx, dy;
    };
    // dx and dy are unit directions, scaled below: the first swing is 6 long and the third move 3,
    // half as far. For flow 202 that gives dx of -6, then -3.
    const Case cases[] = {{201, 1, 0}, {202, -1, 0}, {203, 0, -1}, {204, 0, 1}};
    for (const Case& c : cases) {
        const LandingBounce b = landingBounce(c.flow);
        ASSERT_TRUE(b.bounces) << c.flow;
        EXPECT_FLOAT_EQ(b.moves[0].dx, 6 * c.dx);
        EXPECT_FLOAT_EQ(b.moves[0].dy, 6 * c.dy);
        EXPECT_FLOAT_EQ(b.moves[2].dx, 3 * c.dx);
        EXPECT_FLOAT_EQ(b.moves[2].dy, 3 * c.dy);
        EXPECT_FLOAT_EQ(b.moves[1].dx, 0);
        EXPECT_FLOAT_EQ(b.moves[3].dy, 0);
        EXPECT_FLOAT_EQ(b.moves[0].duration + b.moves[1].duration + b.moves[2].duration + b.moves[3].duration,
                        0.2f);
    }
    // Values just outside the four flow directions, and 0 for no flow, give no bounce.
    EXPECT_FALSE(landingBounce(0).bounces);
    EXPECT_FALSE(landingBounce(205).bounces);
}

} // namespace
