/*
 * Checks what happens when play stalls or ends: finding a move or hinting at it, reshuffling when
 * there is none, failing after too many reshuffles in a row, picking a leftover obstacle, and
 * setting off specials after a win. Boards come from text pictures whose last string is row 0; a
 * cell reads piece/floor/cover, with . for no piece and # for a hole. processNoMatch only plans,
 * and applyReshuffle then changes the board. Cells are scanned in row-major order from row 0,
 * which decides what is found first.
 */
#include "game/board/ReshuffleRules.h"

#include "game/board/BoardGrid.h"

#include "engine/platform/Random.h"

#include "tests/support/BoardPicture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace ReshuffleRules;
using testsupport::boardFromPicture;
using Cells = std::vector<CellPos>;
using Picture = std::vector<std::string>;

// Every colour appears twice: no swap can line up three.
const Picture kStuck = {
    "1 2 3 4",
    "3 4 5 6",
    "5 6 1 2",
};

TEST(ReshuffleRules, NoMatchOnlyWithoutAnySwapThatDoesSomething)
{
    struct Case {
        const char* name;
        Picture picture;
        bool noMatch;
    };
    // A move is either a swap that lines up three of a colour or a pair of neighbouring specials
    // that act on each other without a line. 1 2 1 1 is the first kind, since swapping columns 0
    // and 1 gives 2 1 1 1. A box cover (110) or a stick between the cells (202) bars the second.
    const Case cases[] = {
        {"an empty board", {"."}, true},
        {"no swap lines up three", kStuck, true},
        {"one swap makes a line", {"1 2 1 1"}, false},
        {"the only move is two specials", {"1 2 3 4", "3 4 5 6", "5 51 62 2"}, false},
        {"a colour bomb beside a ball", {"80 190"}, false},
        {"two bombs apart", {"70 . 71"}, true},
        {"two specials, one boxed in", {"51 62/0/110"}, true},
        {"two specials behind a stick", {"51/0/202 62"}, true},
        {"two butterflies one above the other", {"420 3", "421 2"}, false},
    };
    for (const Case& c : cases) {
        const BoardGrid board = boardFromPicture(c.picture);
        EXPECT_EQ(isNoMatch(board, false), c.noMatch) << c.name;
    }
}

TEST(ReshuffleRules, NoMatchIsFalseWhileBusyOrOver)
{
    BoardGrid board = boardFromPicture(kStuck);
    EXPECT_TRUE(isNoMatch(board, false));
    EXPECT_FALSE(isNoMatch(board, true));
    // One piece in a non-zero state makes the whole board count as busy, so the answer turns false
    // although there is still no move.
    board.setPieceState(2, 3, 4);
    EXPECT_EQ(getBoardState(board), 4);
    EXPECT_FALSE(isNoMatch(board, false));
}

TEST(ReshuffleRules, FirstMoveInRowMajorOrderUpDownRightLeft)
{
    // (0,1) swapped up makes the column of 3s; (0,1) swapped right would make the row too,
    // but up is tried first. The pair from (1,0) comes later in row-major order.
    const BoardGrid board = boardFromPicture({
        ". 1 . .",
        "2 1 2 2",
        ". 3 1 1",
    });
    const auto move = findFirstMove(board);
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->a, (CellPos{0, 1}));
    EXPECT_EQ(move->b, (CellPos{1, 1}));
    EXPECT_EQ(move->result, 2); // the 1 coming down lines up 1 1 1 in row 0
    // Code 2 means that the piece from b makes the line, so the list starts with b's present cell
    // (1,1), not with the cell it lands on.
    EXPECT_EQ(move->matchList, (Cells{{1, 1}, {0, 2}, {0, 3}}));
}

TEST(ReshuffleRules, HintShowsTheFirstMoveUnlessATutorialRuns)
{
    const BoardGrid lineBoard = boardFromPicture({"1 2 1 1"});
    // The second argument is -1 when no tutorial runs; with 0 or 3 the hint is held back although
    // the board has a move.
    EXPECT_FALSE(showHint(lineBoard, 0).has_value());
    EXPECT_FALSE(showHint(lineBoard, 3).has_value());
    const auto hint = showHint(lineBoard, -1);
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(hint->pulsing, (Cells{{0, 0}, {0, 2}, {0, 3}}));

    // The moving piece where it stands now, then its row partners, then its column partners.
    const auto cross = showHint(boardFromPicture({". 1 .", ". 1 .", "1 2 1 1"}), -1);
    ASSERT_TRUE(cross.has_value());
    EXPECT_EQ(cross->pulsing, (Cells{{0, 0}, {0, 2}, {0, 3}, {1, 1}, {2, 1}}));

    // A pair of specials: the two pieces of the pair pulse.
    const BoardGrid pairBoard = boardFromPicture({"4 70 71 5"});
    const auto pair = showHint(pairBoard, -1);
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(pair->move.result, 7);
    EXPECT_EQ(pair->pulsing, (Cells{{0, 1}, {0, 2}}));

    EXPECT_FALSE(showHint(boardFromPicture(kStuck), -1).has_value());
}

// Lists the piece ids in sorted order, so that two boards compare equal when they hold the same
// pieces in different cells.
std::vector<CandyAndTargetID> sortedPieces(const BoardGrid& board)
{
    std::vector<CandyAndTargetID> ids;
    forEachCellRowMajor([&](CellPos p) {
        if (board.hasPiece(p.row, p.col)) ids.push_back(board.pieceAt(p));
        return false;
    });
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(ReshuffleRules, ReshuffleMovesColouredPiecesOnMovableCellsOnly)
{
    const BoardGrid start = boardFromPicture({
        "1 2/0/110 51 10",
        "3 80 420 190",
        "301 30 72 4/0/120",
    });
    BoardGrid board = start;
    // The plan draws from the shared engine generator, so the order pinned below holds only with
    // this seed set just before.
    engine::Random::seed(42);
    const ReshufflePlan plan = processNoMatch(board);
    ASSERT_TRUE(plan.ran);
    // 1, 51, 3, 420, 190, 301, 72: seven pieces, three pairs, one left in place.
    EXPECT_EQ(plan.shuffled.size(), 7u);
    EXPECT_EQ(plan.exchanges.size(), 3u);
    ASSERT_TRUE(plan.leftInPlace.has_value());
    EXPECT_EQ(*plan.leftInPlace, plan.shuffled[0]);
    applyReshuffle(board, plan);
    EXPECT_EQ(sortedPieces(board), sortedPieces(start));
    // Covers 110 and 120 hold (2,1) and (0,3), block 10 at (2,3) cannot move, and colour bomb 80
    // and treasure 30 are not coloured pieces.
    for (CellPos fixed : {CellPos{2, 1}, CellPos{2, 3}, CellPos{1, 1}, CellPos{0, 1}, CellPos{0, 3}})
        EXPECT_EQ(board.pieceAt(fixed), start.pieceAt(fixed)) << fixed.row << "," << fixed.col;
    EXPECT_EQ(board.pieceAt(*plan.leftInPlace), start.pieceAt(*plan.leftInPlace));
    // Pinned for seed 42: pairs are taken from the back of the shuffled list.
    EXPECT_EQ(plan.shuffled, (Cells{{0, 0}, {0, 2}, {1, 2}, {1, 3}, {1, 0}, {2, 2}, {2, 0}}));
    // Entries 5 and 6 of the shuffled list trade places, as do 3 and 4, and 1 and 2; with seven
    // entries, entry 0 has no partner. So (2,2) and (2,0) trade 51 and 1, while 301 stays at
    // (0,0).
    const std::vector<std::pair<CellPos, CandyAndTargetID>> after = {
        {{2, 0}, 51}, {{2, 2}, 1}, {{1, 0}, 190}, {{1, 2}, 72}, {{1, 3}, 3}, {{0, 2}, 420}, {{0, 0}, 301}};
    for (const auto& [cell, id] : after) EXPECT_EQ(board.pieceAt(cell), id) << cell.row << "," << cell.col;
    EXPECT_EQ(plan.exchanges[0].d, plan.shuffled[5]);
    EXPECT_EQ(plan.exchanges[0].e, plan.shuffled[6]);
}

TEST(ReshuffleRules, ReshuffleWaitsForAnIdleBoard)
{
    BoardGrid board = boardFromPicture({"1 2 3"});
    board.setPieceState(0, 2, 1);
    EXPECT_FALSE(processNoMatch(board).ran);
}

TEST(ReshuffleRules, ShuffleAnimationSitsAtAQuarterOfTheHeight)
{
    constexpr Point p = shuffleAnimationPosition(720, 1280);
    EXPECT_EQ(p.x, 360);
    EXPECT_EQ(p.y, 320);
}

TEST(ReshuffleRules, NoTargetWhenNothingWantedIsLeft)
{
    struct Case {
        const char* name;
        Picture picture;
        CandyAndTargetID goal;
        bool noTarget;
    };
    // A colour goal wants its exact id, while floor goal 20 also accepts layer 22. Golden floor
    // works the other way round: there is a target as long as some cell that is not a hole lacks
    // floor 130, and 131 does not count as laid.
    const Case cases[] = {
        {"a colour goal sees its exact id", {"3 53"}, 3, false},
        {"a colour goal ignores the same colour's specials", {"53 193"}, 3, true},
        {"a line goal id is a coloured id", {"53"}, 53, false},
        {"golden floor left to lay", {"1/130 2"}, 130, false},
        {"golden floor due is not laid yet", {"1/130 2/131"}, 130, false},
        {"golden floor everywhere but the holes", {"1/130 #", "# 2/130"}, 130, true},
        {"a floor board of any layer", {"1/22"}, 20, false},
        {"ice", {"1/40"}, 40, false},
        {"no ice left", {"1/21"}, 40, true},
        {"a block by its id", {"12"}, 12, false},
        {"a treasure", {"30"}, 30, false},
        {"nothing of it", {"1 2"}, 30, true},
    };
    for (const Case& c : cases) {
        BoardGrid board = boardFromPicture(c.picture);
        // The picture covers just a 2 by 2 corner of the board. The bare cells outside it would
        // still count as golden floor to lay, so they get 130 first.
        if (std::string(c.name) == "golden floor everywhere but the holes")
            forEachCellRowMajor([&](CellPos p) {
                if (!board.cellAt(p)->isHole && board.cellAt(p)->bottomId == 0) board.setFloor(p.row, p.col, 130);
                return false;
            });
        EXPECT_EQ(isNoTarget(board, {{c.goal, 5, 0}}), c.noTarget) << c.name;
    }
    // One goal that still finds something is enough: 30 is absent, but 2 is there.
    const BoardGrid two = boardFromPicture({"1 2"});
    EXPECT_FALSE(isNoTarget(two, {{30, 1, 0}, {2, 4, 0}})) << "any goal that finds something";
    EXPECT_TRUE(isNoTarget(two, {}));
}

TEST(ReshuffleRules, LeftoverObstacleCoverBeforeBlockWithinACellFirstCellWins)
{
    struct Case {
        const char* name;
        Picture picture;
        std::optional<CellPos> cell;
        bool isCover;
    };
    // Position decides before kind: a cover beats a block only when both share a cell. So block 11
    // at column 1 wins over cover 120 at column 2, and the stick 201 at column 0 is passed over.
    const Case cases[] = {
        {"a covered block: the cover", {"12/0/110"}, CellPos{0, 0}, true},
        {"a block before a later cover", {"1/0/201 11 2/0/120"}, CellPos{0, 1}, false},
        {"sticks and charging covers stay", {"1/0/214 2/0/430"}, std::nullopt, false},
        {"the lowest row comes first", {"1/0/113", "10"}, CellPos{0, 0}, false},
    };
    for (const Case& c : cases) {
        const auto found = processNoTarget(boardFromPicture(c.picture));
        ASSERT_EQ(found.has_value(), c.cell.has_value()) << c.name;
        if (!found) continue;
        EXPECT_EQ(found->cell, *c.cell) << c.name;
        EXPECT_EQ(found->isCover, c.isCover) << c.name;
        if (!c.isCover) {
            EXPECT_TRUE(found->block.trigger && found->block.score == -1) << c.name;
        }
    }
}

TEST(ReshuffleRules, AfterWinEverySpecialGoesOffInRowMajorOrder)
{
    const BoardGrid board = boardFromPicture({
        "80 1 62",
        "3 75 190",
        "51 420 2",
    });
    const std::vector<PlannedRemoval> bonus = processAfterWin(board);
    Cells cells;
    for (const PlannedRemoval& r : bonus) {
        cells.push_back(r.cell);
        EXPECT_EQ(r.id, board.pieceAt(r.cell));
        EXPECT_EQ(r.score, -1);
        EXPECT_TRUE(r.trigger && r.showEffect);
    }
    // Row 0 is the last string, so 51 goes first and 62 last. The butterfly 420 and the ball 190
    // are not in the list.
    EXPECT_EQ(cells, (Cells{{0, 0}, {1, 1}, {2, 0}, {2, 2}}));
}

} // namespace

namespace {

// The level controller's idle checks on one board: fail, or reshuffle when needed.
// Returns the reshuffles made before the level failed, or -1 when it did not fail
// within `checks`.
int reshufflesUntilFail(BoardGrid& board, int checks)
{
    ReshuffleCounter counter;
    int reshuffles = 0;
    for (int i = 0; i < checks; ++i) {
        // The limit is tested before the board is looked at, and a reshuffle is recorded after it
        // is made, so failure shows one pass later: `checks` must be above kMaxReshufflesInARow to
        // see it.
        if (counter.shouldFail()) return reshuffles;
        const bool need = ReshuffleCounter::needShuffle(false, board, false);
        if (need) {
            applyReshuffle(board, processNoMatch(board));
            ++reshuffles;
        }
        counter.record(need);
    }
    return -1;
}

TEST(ReshuffleRules, ABoardThatNeverGetsAMoveFailsAfterTwentyReshuffles)
{
    engine::Random::seed(8);
    // Three different colours can never make a line, and exchanges only trade pieces between the
    // filled cells, which are not neighbours, so each check needs another reshuffle.
    BoardGrid stuck = boardFromPicture({"1 . 2 . 3"});
    EXPECT_EQ(reshufflesUntilFail(stuck, 100), kMaxReshufflesInARow);

    BoardGrid playable = boardFromPicture({"1 2 1 1"});
    EXPECT_EQ(reshufflesUntilFail(playable, 100), -1);
}

TEST(ReshuffleRules, AMoveFoundResetsTheCount)
{
    ReshuffleCounter counter;
    // One short of the limit must not fail, and a single check that finds a move sets the count
    // back to 0.
    for (int i = 0; i < kMaxReshufflesInARow - 1; ++i) counter.record(true);
    EXPECT_FALSE(counter.shouldFail());
    counter.record(false);
    EXPECT_EQ(counter.count(), 0);
    for (int i = 0; i < kMaxReshufflesInARow; ++i) counter.record(true);
    EXPECT_TRUE(counter.shouldFail());
}

TEST(ReshuffleRules, NoReshuffleWhileTheShuffleDelayRuns)
{
    const BoardGrid stuck = boardFromPicture(kStuck);
    EXPECT_TRUE(ReshuffleCounter::needShuffle(false, stuck, false));
    EXPECT_FALSE(ReshuffleCounter::needShuffle(true, stuck, false));
}

} // namespace

namespace {

TEST(ReshuffleRules, TheFullLineFreeBoardHasNoMoveEither)
{
    // The benchmark's board without moves; a bomb pair at the end of the scan gives one.
    BoardGrid board = testsupport::fullBoardWithoutLines();
    EXPECT_TRUE(isNoMatch(board, false));
    // With the pair in the last two cells, finding it shows that the scan reaches the end and that
    // no earlier cell offers a move.
    board.setPiece(8, 7, 70);
    board.setPiece(8, 8, 71);
    const auto move = findFirstMove(board);
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->a, (CellPos{8, 7}));
    EXPECT_EQ(move->b, (CellPos{8, 8}));
}

} // namespace
