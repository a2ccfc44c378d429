/*
 * Runs whole chains on a BoardGrid, without sprites or a scene, and checks which pieces go, in
 * which frame and for how many points. setOff starts from one special, runCombination from a plan
 * made by BlastAreas::combination; both follow every special that is reached until nothing is left
 * to happen. The Result lists the removals in the order they happen, so a test can find one by its
 * index. The board passed in is changed as the chain runs.
 */
#include "game/board/BlastChain.h"

#include "game/board/PieceState.h"

#include "tests/support/BoardPicture.h"

#include "engine/platform/Random.h"

#include <gtest/gtest.h>

namespace {

using namespace BlastChain;
using testsupport::fullBoardWithoutLines;

// Seconds become frames at 60 per second, rounded up and never less than one: 0.02 s is 1.2 frames
// and gives 2, while 0.5 s is exactly 30 and stays 30.
TEST(BlastChain, FramesFollowTheDirectorsDelays)
{
    struct Case {
        double seconds;
        int frames;
    };
    for (const Case& c : {Case{0, 1}, Case{0.02, 2}, Case{0.03, 2}, Case{0.06, 4}, Case{0.12, 8}, Case{0.18, 11},
                          Case{1.0 / 60, 1}, Case{0.5, 30}, Case{2.1, 126}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(framesFor(c.seconds), c.frames);
    }
}

TEST(BlastChain, ALineSetsOffABombInItsWayAndThePieceScoreGrowsAcrossBoth)
{
    BoardGrid board = fullBoardWithoutLines();
    board.setPiece(4, 4, 53);
    board.setPiece(6, 4, 71);
    const Result result = setOff(board, {4, 4}, 10);

    struct Expected {
        CellPos cell;
        int frame;
    };
    // The line goes at frame 0 and starts its blast 0.02 s (2 frames) later; cells k away
    // follow after ceil(0.06 k x 60) frames, the lower one first. The bomb, reached at
    // frame 10, starts at 12: its own row and the row above after 2 frames, the row below
    // after 4; the line's third step (frame 13) comes between.
    const Expected order[] = {
        {{4, 4}, 0},  {{3, 4}, 6},  {{5, 4}, 6},  {{2, 4}, 10}, {{6, 4}, 10}, {{1, 4}, 13},
        {{7, 4}, 13}, {{6, 3}, 14}, {{6, 5}, 14}, {{7, 3}, 14}, {{7, 5}, 14}, {{5, 3}, 16},
        {{5, 5}, 16}, {{0, 4}, 17}, {{8, 4}, 17},
    };
    // Nine cells of column 4 and six at the sides of the bomb's square. (5, 4) and (7, 4) belong
    // to both blasts but are listed once, since the line takes them before the bomb's blast gets
    // there.
    ASSERT_EQ(result.removals.size(), std::size(order));
    for (std::size_t i = 0; i < std::size(order); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(result.removals[i].cell, order[i].cell);
        EXPECT_EQ(result.removals[i].frame, order[i].frame);
        EXPECT_EQ(result.removals[i].score, 10 + 5 * static_cast<int>(i)) << "5 more per piece taken";
        EXPECT_EQ(result.removals[i].outcome, Outcome::Destroyed);
    }
    EXPECT_TRUE(result.removals[0].goesOff);
    EXPECT_TRUE(result.removals[4].goesOff) << "the bomb";
    EXPECT_FALSE(result.removals[1].goesOff);
    // This is what the last piece credited, 80: fifteen removals raise the score fourteen times,
    // because the first one credits the starting value.
    EXPECT_EQ(result.pieceScore, 10 + 5 * 14);
    EXPECT_EQ(board.pieceStateAt(5, 5), PieceState::Destroying);
    EXPECT_EQ(board.pieceStateAt(5, 6), PieceState::Idle);
}

TEST(BlastChain, AColourBombInALinesPathSurvivesAndTheLineGoesOn)
{
    BoardGrid board = fullBoardWithoutLines();
    board.setPiece(0, 0, 60);
    board.setPiece(0, 3, 80);
    board.setCover(0, 5, 120);
    // The last argument sets what the starting piece credits, here 0, without touching the running
    // score of 20 that the blast builds on. The line starts in column 0, so a removal's index is
    // also its column.
    const Result result = setOff(board, {0, 0}, 20, 0);
    ASSERT_EQ(result.removals.size(), 9u);
    EXPECT_EQ(result.removals[0].score, 0);
    EXPECT_EQ(result.removals[3].cell, (CellPos{0, 3}));
    EXPECT_EQ(result.removals[3].outcome, Outcome::FloorHit);
    EXPECT_FALSE(result.removals[3].goesOff);
    EXPECT_EQ(board.pieceAt(0, 3), 80);
    EXPECT_EQ(board.pieceStateAt(0, 3), PieceState::Idle);
    EXPECT_EQ(result.removals[5].outcome, Outcome::CoverTookHit);
    EXPECT_EQ(board.pieceStateAt(0, 5), PieceState::Idle) << "the masked piece stays";
    EXPECT_EQ(result.removals[8].cell, (CellPos{0, 8}));
    // The floor hit in column 3 and the cover hit in column 5 raise the score like destroyed
    // pieces do; otherwise column 8 would credit 50 and not 60.
    EXPECT_EQ(result.removals[8].score, 20 + 5 * 8);
}

TEST(BlastChain, AColourBombGoingOffByItselfClearsTheLevelsColourAtOnce)
{
    BoardGrid board;
    board.setPiece(4, 4, 80);
    board.setPiece(0, 0, 2);
    board.setPiece(1, 1, 2);
    board.setPiece(2, 3, 52); // a line of colour 3 is left alone
    board.setPiece(3, 3, 51); // a line of colour 2 goes off with them
    // The callback supplies the colour to clear, since no swapped piece names one here.
    const Result result = setOff(board, {4, 4}, 10, -1, [] { return CandyAndTargetID{2}; });
    // The three targets of colour 2 follow the bomb at indices 1 to 3. Further removals come after
    // them, as the line at (3, 3) runs down its column and takes (2, 3).
    ASSERT_GE(result.removals.size(), 4u);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(result.removals[i].frame, 2 + framesFor(2.1)) << i;
        EXPECT_EQ(result.removals[i].score, 50);
    }
    EXPECT_TRUE(result.removals[3].goesOff);
    EXPECT_EQ(board.pieceStateAt(2, 3), PieceState::Destroying) << "taken later by the colour-2 line";
}

TEST(BlastChain, CombinationsRunToTheEnd)
{
    struct Case {
        const char* name;
        int code;
        CandyAndTargetID first, second; // on (4, 4) and (4, 5)
        std::size_t removals;           // the pair included
        int firstBlastFrame;            // the frame of the first piece a blast takes
    };
    // The counts leave out overlaps. The cross has 8 + 8 cells around (4, 4), less (4, 5), which
    // went with the pair. Three rows and three columns are 27 + 27 - 9 = 45, the pair included.
    // The 17 of the last case contain the partner on (4, 5).
    const Case cases[] = {
        {"line and line: the cross", 5, 50, 61, 2 + 15, framesFor(0.06)},
        {"horizontal line and bomb: three rows at 1.6 s, three columns 0.8 s later", 6, 61, 72, 45,
         framesFor(1.6) + framesFor(0.06)},
        {"bomb and bomb, no animation: five by five at once", 7, 70, 71, 2 + 23, framesFor(0.03)},
        {"two colour bombs: the whole board after 2.2 s", 8, 80, 80, 81, framesFor(2.2) + framesFor(0.06 * 2)},
        {"colour bomb on a plain colour", 3, 80, 3, 1 + 17, framesFor(2.1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardGrid board = fullBoardWithoutLines();
        board.setPiece(4, 4, c.first);
        board.setPiece(4, 5, c.second);
        const BlastAreas::CombinationPlan plan = BlastAreas::combination(board, c.code, {4, 4}, {4, 5});
        const Result result = runCombination(board, plan, 10);
        ASSERT_EQ(result.removals.size(), c.removals);
        // The plan's own removals come first in the result, so this index is the first piece taken
        // by a blast. It is 1 for the colour bomb on a plain colour, 2 for the others.
        const std::size_t pair = plan.removals.size();
        EXPECT_EQ(result.removals[pair].frame, c.firstBlastFrame);
        for (std::size_t i = 0; i < pair; ++i) EXPECT_FALSE(result.removals[i].goesOff);
    }
}

TEST(BlastChain, ColourBombWithALineTurnsItsColourIntoLinesThatGoOffOneByOne)
{
    BoardGrid board;
    board.setPiece(4, 4, 80);
    board.setPiece(4, 5, 62); // colour 3
    board.setPiece(0, 0, 3);
    board.setPiece(8, 8, 3);
    engine::Random::seed(11);
    const BlastAreas::CombinationPlan plan = BlastAreas::combination(board, 3, {4, 4}, {4, 5});
    const Result result = runCombination(board, plan, 10);
    // The bomb leaves, then the three pieces of colour 3 go off as lines, the last
    // collected first, 0.15 s (9 frames) apart.
    std::vector<Removal> collected;
    // The score of a colour bomb's target picks out the converted pieces; the colour bomb's own
    // removal is not among them.
    for (const Removal& r : result.removals)
        if (r.score == BlastAreas::kColorBombScore) collected.push_back(r);
    ASSERT_EQ(collected.size(), 3u);
    EXPECT_EQ(collected[0].cell, (CellPos{8, 8}));
    EXPECT_EQ(collected[1].cell, (CellPos{4, 5}));
    EXPECT_EQ(collected[2].cell, (CellPos{0, 0}));
    for (const Removal& r : collected) {
        EXPECT_TRUE(CandyId::isLine(r.id)) << r.id;
        EXPECT_TRUE(r.goesOff);
    }
    // Times are rounded up to whole frames, so a gap of 0.15 s is allowed to be one frame off 9.
    EXPECT_NEAR(collected[1].frame - collected[0].frame, 9, 1);
    EXPECT_NEAR(collected[2].frame - collected[1].frame, 9, 1);
}

} // namespace
