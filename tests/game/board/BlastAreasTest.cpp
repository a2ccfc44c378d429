/*
 * Checks blast geometry as plain data: each case fills a BoardGrid, asks for a plan and compares
 * it with worked values. A plan lists which cells are hit, in what order and after how many
 * seconds. The cases go from the blast of one special, through the targets of a colour bomb, to
 * the plans for two swapped specials, which name effects to start instead of cells. Pieces are
 * placed by id, and their state (Destroying, Moving, Reserved) helps decide whether a blast may
 * take them. Cells are {row, column}, with row 0 at the bottom.
 */
#include "game/board/BlastAreas.h"

#include "game/board/PieceState.h"

#include "tests/support/BoardPicture.h"

#include "engine/platform/Random.h"

#include <gtest/gtest.h>

namespace {

using namespace BlastAreas;
using testsupport::fullBoardWithoutLines;

// Keeps the plan's own order, so comparing the result with a literal list checks the sequence of
// hits as well as the set of cells.
std::vector<CellPos> cellsOf(const BlastPlan& plan)
{
    std::vector<CellPos> cells;
    for (const BlastHit& h : plan.hits) cells.push_back(h.cell);
    return cells;
}

TEST(BlastAreas, LinesTakeTheirCellsOutwardBelowOrLeftFirst)
{
    const BlastPlan v = verticalLine(fullBoardWithoutLines(), {3, 4});
    EXPECT_EQ(cellsOf(v), (std::vector<CellPos>{{2, 4}, {1, 4}, {0, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}}));
    // Delay is 0.06 s times the distance from the centre, so it starts again at 0.06 for the
    // second arm: rows 2, 1, 0 are 1 to 3 cells away, rows 4 to 8 are 1 to 5.
    const double vDelays[] = {0.06, 0.12, 0.18, 0.06, 0.12, 0.18, 0.24, 0.30};
    for (std::size_t i = 0; i < v.hits.size(); ++i) EXPECT_DOUBLE_EQ(v.hits[i].delay, vDelays[i]) << i;
    EXPECT_EQ(v.backgroundEffect, 2);

    const BlastPlan h = horizontalLine(fullBoardWithoutLines(), {0, 7});
    EXPECT_EQ(cellsOf(h), (std::vector<CellPos>{{0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}, {0, 8}}));
    EXPECT_DOUBLE_EQ(h.hits.back().delay, 0.06);
    // Hit 6 is column 0, seven cells from column 7, while the last hit is column 8, just one cell
    // away. List order is therefore not time order, and a caller must go by the delay.
    EXPECT_DOUBLE_EQ(h.hits[6].delay, 7 * 0.06);
    EXPECT_EQ(h.backgroundEffect, 1);

    EXPECT_TRUE(verticalLine(fullBoardWithoutLines(), {9, 4}).hits.empty()) << "a cell off the board";
    EXPECT_TRUE(bomb(fullBoardWithoutLines(), {-1, 0}, 1).hits.empty());
}

// Column 4 holds one example of each obstacle around the centre (5, 4). Rows 2, 1, 7 and the empty
// row 8 drop out of the plan, which leaves rows 4, 3 and 0 going down and row 6 going up.
TEST(BlastAreas, BlastsPassOverWhatTheyCannotTake)
{
    BoardGrid board;
    board.setPiece(0, 4, 2);
    board.setPiece(1, 4, 30);  // treasure: unbreakable
    board.setPiece(2, 4, 3, PieceState::Destroying);
    board.setPiece(3, 4, 80);  // colour bomb: only its floor is hit
    board.setPiece(4, 4, 12);  // block: taken
    board.setPiece(6, 4, 5, PieceState::Moving); // falling, above the centre
    board.setPiece(7, 4, 6, PieceState::Reserved);
    board.setPiece(5, 3, 4, PieceState::Moving); // falling, in the row
    const BlastPlan v = verticalLine(board, {5, 4});
    ASSERT_EQ(cellsOf(v), (std::vector<CellPos>{{4, 4}, {3, 4}, {0, 4}, {6, 4}}));
    EXPECT_FALSE(v.hits[1].destroyPiece);
    EXPECT_TRUE(v.hits[0].destroyPiece);
    EXPECT_TRUE(v.hits[3].wasMoving);
    // Hit 2 is row 0, five cells below the centre. Its delay counts the skipped rows 2 and 1 too,
    // since it depends on distance and not on the number of hits before it.
    EXPECT_DOUBLE_EQ(v.hits[2].delay, 5 * 0.06) << "a blast never stops early";

    // The same Moving state gave a hit in row 6, above the centre, so the direction matters: below
    // the centre, the first hit becomes row 3.
    board.setPiece(4, 4, 5, PieceState::Moving); // falling below the centre: not taken
    EXPECT_EQ(cellsOf(verticalLine(board, {5, 4})).front(), (CellPos{3, 4}));
    EXPECT_TRUE(horizontalLine(board, {5, 4}).hits.empty()) << "the row takes no falling piece";
}

TEST(BlastAreas, BombSquareOrderAndDelays)
{
    struct Case {
        const char* name;
        CellPos centre;
        int radius;
        // Cells of the square after clipping to the board, centre included. In the corner, radius
        // 2 leaves rows 0 to 2 and columns 0 to 2, so 9 cells and 8 hits.
        std::size_t cells;
    };
    const Case cases[] = {
        {"middle, radius 1", {4, 4}, 1, 9},
        {"bottom row, radius 1: 3 x 2", {0, 4}, 1, 6},
        {"corner, radius 2: 3 x 3", {0, 0}, 2, 9},
        {"middle, radius 2: 5 x 5", {4, 4}, 2, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardGrid board = fullBoardWithoutLines();
        // The bomb's own piece is already leaving when its square is worked out, so the centre
        // must not come back as a hit.
        board.setPieceState(c.centre.row, c.centre.col, PieceState::Destroying);
        const BlastPlan plan = bomb(board, c.centre, c.radius);
        EXPECT_EQ(plan.hits.size(), c.cells - 1) << "the centre holds the bomb itself";
        EXPECT_EQ(plan.radius, c.radius);
        EXPECT_EQ(plan.backgroundEffect, 3);
    }
    BoardGrid board = fullBoardWithoutLines();
    board.setPiece(4, 4, 71, PieceState::Destroying);
    const BlastPlan plan = bomb(board, {4, 4}, 1);
    // The centre's row comes first, then the row below, then the row above, each from left to
    // right. The delay goes by row and not by distance: the row below waits 0.06 s, the other two
    // 0.03 s, corners included.
    EXPECT_EQ(cellsOf(plan), (std::vector<CellPos>{{4, 3}, {4, 5}, {3, 3}, {3, 4}, {3, 5}, {5, 3}, {5, 4}, {5, 5}}));
    const double delays[] = {0.03, 0.03, 0.06, 0.06, 0.06, 0.03, 0.03, 0.03};
    for (std::size_t i = 0; i < plan.hits.size(); ++i) EXPECT_DOUBLE_EQ(plan.hits[i].delay, delays[i]) << i;
}

TEST(BlastAreas, GoldenFloorSpreadsAlongLinesButABombOnlyLooksAtItsCentre)
{
    BoardGrid board = fullBoardWithoutLines();
    board.cell(0, 2)->bottomId = CandyId::GoldenFloor;
    board.cell(0, 1)->bottomId = 2901;
    // Horizontal line from (0, 4): columns 3, 2 (golden), 1 (conveyor), 0, then 5-8.
    const BlastPlan line = horizontalLine(board, {0, 4});
    // The flag is raised by crossing column 2 and stays up for the rest of the plan. Column 2
    // already has the floor and column 1 is a conveyor, so column 0 is the first to get it.
    // Columns 5 to 8 get it as well, although they lie on the other side of the centre: the second
    // arm inherits the flag from the first.
    const bool lays[] = {false, false, false, true, true, true, true, true};
    ASSERT_EQ(line.hits.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(line.hits[i].laysGoldenFloor, lays[i]) << i;

    // This square contains the golden cell (0, 2), but its centre (1, 2) is not golden, so nothing
    // is laid. Moving the centre onto (0, 2) turns laying on for the whole square except the
    // conveyor.
    const BlastPlan squareOff = bomb(board, {1, 2}, 1);
    for (const BlastHit& h : squareOff.hits) EXPECT_FALSE(h.laysGoldenFloor);
    board.setPieceState(0, 2, PieceState::Destroying);
    const BlastPlan squareOn = bomb(board, {0, 2}, 1);
    for (const BlastHit& h : squareOn.hits) EXPECT_EQ(h.laysGoldenFloor, h.cell != (CellPos{0, 1})) << h.cell.col;
}

TEST(BlastAreas, TwoColourBombsClearTheBoardInDiamondWaves)
{
    BoardGrid board = fullBoardWithoutLines();
    board.setPiece(4, 4, 80, PieceState::Destroying);
    board.setPiece(4, 5, 80, PieceState::Destroying);
    const BlastPlan wave = doubleColorBombWave(board, {4, 4});
    // 81 cells less the two colour bombs, which are already Destroying.
    EXPECT_EQ(wave.hits.size(), 79u);
    EXPECT_EQ(wave.hits.front().cell, (CellPos{0, 0})) << "row-major order";
    // The delay is 0.06 s times the row and column distances added together, plus one. (0, 0) is 4
    // + 4 = 8 away and waits 9 steps; a direct neighbour waits 2 steps, 0.12 s.
    EXPECT_DOUBLE_EQ(wave.hits.front().delay, 0.06 * 9);
    for (const BlastHit& h : wave.hits)
        if (h.cell == CellPos{3, 4} || h.cell == CellPos{5, 4}) {
            EXPECT_DOUBLE_EQ(h.delay, 0.12);
        }
    EXPECT_EQ(wave.backgroundEffect, 4);
}

TEST(BlastAreas, ColourBombOnAPlainColourTakesThemAllTogether)
{
    BoardGrid board;
    const CellPos pieces[] = {{0, 0}, {2, 3}, {5, 1}, {8, 8}};
    for (const CellPos& p : pieces) board.setPiece(p.row, p.col, 3);
    board.setPiece(1, 1, 3);
    board.setCover(1, 1, 112); // under a box cover: not collected
    board.setPiece(1, 2, 3);
    board.setCover(1, 2, 430); // under the charging cover: not collected
    board.setPiece(1, 3, 3, PieceState::Destroying);
    board.setPiece(6, 6, 52); // a line of colour 3
    // This cover, unlike the two above, does not keep its piece from being collected; it just
    // turns off the piece's hit animation.
    board.setCover(5, 1, 120);
    const ColorBombPlan plan = colorBomb(board, {4, 4}, 3);
    EXPECT_EQ(plan.color, 3);
    // Targets are collected row by row: (0, 0), (2, 3), (5, 1), (6, 6), (8, 8). The indices used
    // below depend on that order.
    ASSERT_EQ(plan.targets.size(), 5u);
    const double n = 5;
    for (std::size_t j = 0; j < 5; ++j) {
        const ColorBombTarget& t = plan.targets[j];
        SCOPED_TRACE(j);
        // Rays go out in reverse order of collection: with five targets the first is reached at
        // 1.0 s and the last at 0.2 s. With no conversion, the removal time is the same for all
        // five.
        EXPECT_DOUBLE_EQ(t.rayAt, 1 - j / n);
        EXPECT_NEAR(t.removeAt, 2.1, 1e-9);
        EXPECT_FALSE(t.converted);
        EXPECT_EQ(t.becomes, t.id);
        EXPECT_TRUE(t.lifted);
    }
    EXPECT_EQ(plan.targets[3].cell, (CellPos{6, 6}));
    EXPECT_FALSE(plan.targets[3].dieSound) << "only plain pieces play the die sound";
    EXPECT_TRUE(plan.targets[0].dieSound);
    EXPECT_FALSE(plan.targets[2].hitAnimation) << "the masked piece has a cover";
    EXPECT_TRUE(plan.targets[1].hitAnimation);

    EXPECT_TRUE(colorBomb(board, {4, 4}, 30).targets.empty()) << "a target without colour clears nothing";
    EXPECT_EQ(colorBomb(board, {4, 4}, 30).color, 0);
}

// What a target turns into depends on the piece swapped with the colour bomb. A line or a bomb
// converts every target here, and the existing bomb counts as converted even though its id stays
// 71. A butterfly converts the plain piece and the ball but leaves the bomb and the butterfly as
// they are.
TEST(BlastAreas, ColourBombConversionsGoOffOneByOneLastCollectedFirst)
{
    BoardGrid board;
    board.setPiece(0, 0, 2);
    board.setPiece(3, 3, 191); // a ball of colour 2
    board.setPiece(5, 5, 71);      // a bomb of colour 2 keeps its id
    board.setPiece(7, 7, 421);     // a butterfly of colour 2
    struct Case {
        const char* name;
        CandyAndTargetID target;
        CandyAndTargetID becomes[4];
        bool converted[4];
        // True where the orientation is still to be drawn. Until then the plan carries the
        // vertical id, which is why targets 61 and 51 both give 51. An empty list in a case means
        // false for all four.
        bool draws[4];
    };
    const Case cases[] = {
        {"line", 61, {51, 51, 71, 51}, {true, true, true, true}, {true, true, false, true}},
        {"vertical line", 51, {51, 51, 71, 51}, {true, true, true, true}, {true, true, false, true}},
        {"bomb target", 71, {71, 71, 71, 71}, {true, true, true, true}, {}},
        {"butterfly", 421, {421, 421, 71, 421}, {true, true, false, false}, {}},
        {"plain", 2, {2, 191, 71, 421}, {false, false, false, false}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ColorBombPlan plan = colorBomb(board, {4, 4}, c.target);
        ASSERT_EQ(plan.targets.size(), 4u);
        for (std::size_t j = 0; j < 4; ++j) {
            SCOPED_TRACE(j);
            EXPECT_EQ(plan.targets[j].becomes, c.becomes[j]);
            EXPECT_EQ(plan.targets[j].converted, c.converted[j]);
            EXPECT_EQ(plan.targets[j].drawsOrientation, c.draws[j]);
        }
    }
    const ColorBombPlan lines = colorBomb(board, {4, 4}, 61);
    for (std::size_t j = 0; j + 1 < 4; ++j)
        EXPECT_NEAR(lines.targets[j].removeAt - lines.targets[j + 1].removeAt, 0.15, 1e-9);
    // The last target goes first, at 2.2 s; its own ray time of 1 - 3/4 = 0.25 s is part of that
    // sum. The others follow at 2.35, 2.5 and 2.65 s.
    EXPECT_NEAR(lines.targets[3].removeAt, 0.25 + 0.8 + 0.25 + 0.75 + 0.15, 1e-9);

    engine::Random::seed(7);
    const bool a = drawVerticalOrientation();
    // Seeding again is needed because the first draw has moved the generator on.
    engine::Random::seed(7);
    EXPECT_EQ(drawVerticalOrientation(), a) << "the draw follows the seeded process-wide generator";
}

TEST(BlastAreas, ColourBombOnGoldenFloorLaysItUnderItsTargets)
{
    BoardGrid board;
    // A centre whose golden floor is still due counts as golden. Among the targets it does not:
    // (3, 0), also due, is marked again, while (2, 0), where the floor is already laid, is not.
    board.cell(4, 4)->bottomId = CandyId::GoldenFloorDue;
    board.setPiece(0, 0, 5);
    board.setPiece(1, 0, 5);
    board.cell(1, 0)->bottomId = 295;
    board.setPiece(2, 0, 5);
    board.cell(2, 0)->bottomId = CandyId::GoldenFloor;
    board.setPiece(3, 0, 5);
    board.cell(3, 0)->bottomId = CandyId::GoldenFloorDue;
    const ColorBombPlan plan = colorBomb(board, {4, 4}, 5);
    const bool lays[] = {true, false, false, true};
    for (std::size_t j = 0; j < 4; ++j) EXPECT_EQ(plan.targets[j].laysGoldenFloor, lays[j]) << j;
}

TEST(BlastAreas, EveryCombinationStartsItsEffects)
{
    BoardGrid board;
    struct Case {
        const char* name;
        int code;
        CandyAndTargetID first, second; // first on (4, 4), second on (4, 5)
        std::vector<EffectKind> kinds;
        std::vector<CellPos> centres;
        std::vector<double> starts;
        bool shuffleDelay;
        // A colour bomb swapped with a colour lists one removal, the bomb itself, because its
        // partner is collected later as a target. Two butterflies list three, the third being an
        // extra butterfly.
        std::size_t removals;
        bool pairGoesOff;
    };
    using K = EffectKind;
    // Effects centre on the first cell even when the line is on the second; a colour bomb with a
    // colour is the exception and centres on the bomb's cell. For a line with a bomb, the three
    // lines of the line's own direction start at 1.6 s and the three crossing ones 0.8 s later.
    const Case cases[] = {
        {"colour bomb onto a colour", 3, 80, 3, {K::ColorBomb}, {{4, 4}}, {0}, false, 1, false},
        {"colour onto a colour bomb", 4, 3, 80, {K::ColorBomb}, {{4, 5}}, {0}, false, 1, false},
        {"line and line", 5, 50, 61, {K::VerticalLine, K::HorizontalLine}, {{4, 4}, {4, 4}}, {0, 0}, false, 2, false},
        {"horizontal line and bomb", 6, 61, 72,
         {K::HorizontalLine, K::HorizontalLine, K::HorizontalLine, K::VerticalLine, K::VerticalLine, K::VerticalLine},
         {{3, 4}, {4, 4}, {5, 4}, {4, 3}, {4, 4}, {4, 5}}, {1.6, 1.6, 1.6, 2.4, 2.4, 2.4}, true, 2, false},
        {"bomb and vertical line", 6, 72, 51,
         {K::VerticalLine, K::VerticalLine, K::VerticalLine, K::HorizontalLine, K::HorizontalLine, K::HorizontalLine},
         {{4, 3}, {4, 4}, {4, 5}, {3, 4}, {4, 4}, {5, 4}}, {1.6, 1.6, 1.6, 2.4, 2.4, 2.4}, true, 2, false},
        {"bomb and bomb", 7, 70, 71, {K::Bomb}, {{4, 4}}, {0}, true, 2, false},
        {"colour bomb and colour bomb", 8, 80, 80, {K::DoubleColorBomb}, {{4, 4}}, {2.2}, true, 2, false},
        {"butterfly and butterfly", 9, 420, 421, {}, {}, {}, true, 3, true},
        {"vertical line and butterfly", 10, 50, 420, {}, {}, {}, true, 2, false},
        {"butterfly and horizontal line", 11, 420, 60, {}, {}, {}, true, 2, false},
        {"bomb and butterfly", 12, 70, 420, {}, {}, {}, true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board.setPiece(4, 4, c.first);
        board.setPiece(4, 5, c.second);
        const CombinationPlan plan = combination(board, c.code, {4, 4}, {4, 5});
        EXPECT_EQ(plan.code, c.code);
        EXPECT_EQ(plan.startsShuffleDelay, c.shuffleDelay);
        ASSERT_EQ(plan.effects.size(), c.kinds.size());
        for (std::size_t i = 0; i < c.kinds.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(plan.effects[i].kind, c.kinds[i]);
            EXPECT_EQ(plan.effects[i].centre, c.centres[i]);
            EXPECT_DOUBLE_EQ(plan.effects[i].at, c.starts[i]);
        }
        ASSERT_EQ(plan.removals.size(), c.removals);
        EXPECT_EQ(plan.removals[0].goesOff, c.pairGoesOff);
    }
}

TEST(BlastAreas, CombinationDetails)
{
    BoardGrid board;
    board.setPiece(4, 4, 80);
    board.setPiece(4, 5, 52);
    const CombinationPlan five = combination(board, 3, {4, 4}, {4, 5});
    EXPECT_EQ(five.effects[0].target, 52);
    EXPECT_EQ(five.removals[0].cell, (CellPos{4, 4}));

    board.setPiece(4, 4, 70);
    board.setPiece(4, 5, 73);
    const CombinationPlan bombs = combination(board, 7, {4, 4}, {4, 5});
    EXPECT_EQ(bombs.effects[0].radius, 2);
    EXPECT_TRUE(bombs.effects[0].afterAnimation);
    EXPECT_TRUE(bombs.locksBoard);
    EXPECT_TRUE(bombs.unlocksAfterAnimation);
    EXPECT_TRUE(bombs.shakeAfterAnimation);

    board.setPiece(8, 0, 61);
    board.setPiece(8, 1, 71);
    const CombinationPlan corner = combination(board, 6, {8, 0}, {8, 1});
    // Rows 7 to 9 and columns -1 to 1 are wanted around (8, 0). Row 9 and column -1 do not exist,
    // so two lines are left in each direction.
    EXPECT_EQ(corner.effects.size(), 4u) << "lines whose centre is off the board are left out";
    EXPECT_DOUBLE_EQ(corner.shakeAt, 1.6);
    EXPECT_DOUBLE_EQ(corner.shakeDuration, 0.3);

    board.setPiece(4, 4, 80);
    board.setPiece(4, 5, 80);
    const CombinationPlan whole = combination(board, 8, {4, 4}, {4, 5});
    EXPECT_DOUBLE_EQ(whole.unlockAt, 2.2);
    EXPECT_DOUBLE_EQ(whole.shakeDuration, 3.0);

    board.setPiece(4, 4, 420);
    board.setPiece(4, 5, 421);
    const CombinationPlan pair = combination(board, 9, {4, 4}, {4, 5});
    EXPECT_EQ(pair.removals[2].cell, (CellPos{4, 5}));
    // The second butterfly has already left this cell, so a new one must be placed before this
    // removal has anything to take.
    EXPECT_EQ(pair.removals[2].placedFirst, 421);
    EXPECT_DOUBLE_EQ(pair.removals[2].at, 0.1);

    struct Carry {
        CandyAndTargetID first, second;
        int code, effect;
        CellPos carrier;
    };
    // The carried effect uses the same numbers as backgroundEffect: 1 horizontal line, 2 vertical
    // line, 3 bomb. The special is the first removal and the butterfly the second, whichever of
    // them was swapped first.
    for (const Carry& c : {Carry{51, 422, 10, 2, {4, 5}}, Carry{422, 62, 11, 1, {4, 4}}, Carry{422, 72, 12, 3, {4, 4}}}) {
        SCOPED_TRACE(c.code);
        board.setPiece(4, 4, c.first);
        board.setPiece(4, 5, c.second);
        const CombinationPlan carry = combination(board, c.code, {4, 4}, {4, 5});
        EXPECT_EQ(carry.carriedEffect, c.effect);
        EXPECT_EQ(carry.carrier, c.carrier);
        EXPECT_FALSE(carry.removals[0].goesOff) << "the carried special does not go off itself";
        EXPECT_EQ(carry.removals[1].cell, c.carrier);
        EXPECT_TRUE(carry.removals[1].goesOff);
    }
    // A code with no combination behind it gives a plan with code 0, not an error.
    EXPECT_EQ(combination(board, 2, {4, 4}, {4, 5}).code, 0);
}

TEST(BlastAreas, ForSpecialByIdAndColourIndex)
{
    BoardGrid board = fullBoardWithoutLines();
    board.setPieceState(4, 4, PieceState::Destroying);
    EXPECT_EQ(forSpecial(board, 53, {4, 4}).backgroundEffect, 2);
    EXPECT_EQ(forSpecial(board, 64, {4, 4}).backgroundEffect, 1);
    // The 3 x 3 square less its centre, so a single bomb has radius 1.
    EXPECT_EQ(forSpecial(board, 75, {4, 4}).hits.size(), 8u);
    EXPECT_TRUE(forSpecial(board, 420, {4, 4}).hits.empty());
    EXPECT_TRUE(forSpecial(board, 80, {4, 4}).hits.empty());
}

} // namespace
