#include "game/board/BlastChain.h"

#include "game/board/PieceState.h"

#include "tests/support/BoardPicture.h"

#include <gtest/gtest.h>

namespace {

using namespace BlastChain;
using testsupport::fullBoardWithoutLines;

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
    const Result result = setOff(board, {4, 4}, 10, -1, [] { return CandyAndTargetID{2}; });
    ASSERT_GE(result.removals.size(), 4u);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(result.removals[i].frame, 2 + framesFor(2.1)) << i;
        EXPECT_EQ(result.removals[i].score, 50);
    }
    EXPECT_TRUE(result.removals[3].goesOff);
    EXPECT_EQ(board.pieceStateAt(2, 3), PieceState::Destroying) << "taken later by the colour-2 line";
}

} // namespace
