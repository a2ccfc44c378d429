#include "game/board/TurnEndRules.h"

#include "game/board/BoardGrid.h"
#include "game/board/MatchRules.h"

#include "engine/platform/Random.h"

#include "tests/support/BoardPicture.h"
#include "tests/support/HeadlessLevelContext.h"

#include <gtest/gtest.h>

namespace {

using namespace TurnEndRules;
using testsupport::boardFromPicture;
using Cells = std::vector<CellPos>;

// Colours handed out in order, the last one repeated.
ColorDraw colours(std::vector<int> sequence)
{
    auto index = std::make_shared<std::size_t>(0);
    return [sequence, index]() {
        const int c = sequence[std::min(*index, sequence.size() - 1)];
        ++*index;
        return c;
    };
}

struct TurnEnd : ::testing::Test {
    TurnEndFlags flags;
    TurnEndLists lists;
    testsupport::HeadlessLevelContext level;

    void SetUp() override
    {
        engine::Random::seed(7);
        flags.turnEndPending = true;
    }
    TurnEndPlan run(BoardGrid& board, const ColorDraw& draw = colours({1}), int colourCount = 6)
    {
        return doSpecilBoxSpriteLogic(board, flags, lists, draw, colourCount, level);
    }
};

// A rock next to a plain piece and an ice floor next to one, far apart.
BoardGrid rockAndIceBoard()
{
    return boardFromPicture({
        "90 1 . . .",
        ".  . . . .",
        ".  . . 0/40 2",
    });
}

TEST_F(TurnEnd, NothingRunsWithoutAPendingTurnEnd)
{
    BoardGrid board = rockAndIceBoard();
    flags.turnEndPending = false;
    const std::string before = board.dump();
    EXPECT_FALSE(run(board).ran);
    EXPECT_EQ(board.dump(), before);
    EXPECT_FALSE(flags.colorBallsPresent);
}

TEST_F(TurnEnd, SkipFlagsStopRockAndIceForOneMove)
{
    struct Case {
        const char* name;
        bool rockDestroyed;
        bool iceDestroyed;
        bool rockGrows;
        bool iceSpreads;
    };
    const Case cases[] = {
        {"nothing destroyed", false, false, true, true},
        {"a rock destroyed", true, false, false, true},
        {"an ice floor destroyed", false, true, true, false},
        {"both destroyed", true, true, false, false},
    };
    for (const Case& c : cases) {
        BoardGrid board = rockAndIceBoard();
        flags = TurnEndFlags{true, false, c.rockDestroyed, c.iceDestroyed};
        const TurnEndPlan plan = run(board);
        EXPECT_EQ(board.pieceAt(2, 1) == CandyId::Rock, c.rockGrows) << c.name;
        EXPECT_EQ(plan.rockGrowth.has_value(), c.rockGrows) << c.name;
        EXPECT_EQ(board.floorAt(0, 4) == CandyId::Ice, c.iceSpreads) << c.name;
        EXPECT_EQ(plan.iceSpread.has_value(), c.iceSpreads) << c.name;
        // The move's flags are reset, balls are assumed present from now on.
        EXPECT_FALSE(flags.turnEndPending || flags.rockDestroyedThisTurn || flags.iceDestroyedThisTurn) << c.name;
        EXPECT_TRUE(flags.colorBallsPresent) << c.name;
    }
}

TEST_F(TurnEnd, OneInfectionAmongEverySourceAndNoRockGrowthThen)
{
    BoardGrid board = boardFromPicture({
        "90  1 . . . .",
        ".   . . . . .",
        ".   . . 3 . .",
        "1 280 . 3 280 .",
        ".   2 . . . 4/0/110",
    });
    lists.infectionSources = {{1, 4}, {1, 1}}; // list order, not board order
    // Candidates in source order: around (1,4) (1,3) and (2,3), the covered (0,5) left
    // out; around (1,1) (0,1) and (1,0).
    const Cells candidates{{1, 3}, {2, 3}, {0, 1}, {1, 0}};
    engine::Random::seed(11);
    const CellPos expected = candidates[static_cast<std::size_t>(engine::Random::next()) % candidates.size()];
    engine::Random::seed(11);
    const TurnEndPlan plan = run(board);
    ASSERT_TRUE(plan.infected.has_value());
    EXPECT_EQ(*plan.infected, expected);
    int rocks = 0;
    for (const CellPos& c : candidates) rocks += board.pieceAt(c) == CandyId::Rock;
    EXPECT_EQ(rocks, 1);
    EXPECT_FALSE(plan.rockGrowth.has_value());
    EXPECT_EQ(board.pieceAt(4, 1), 1); // the rock beside it did not grow
    EXPECT_EQ(board.pieceAt(0, 5), 4); // covered: never a candidate
}

TEST_F(TurnEnd, OnlyTheFirstRockThatCanGrowDoesAndItsGoalGoesBack)
{
    BoardGrid board = boardFromPicture({
        "90 2 . .",
        ".  . . .",
        "90 12 . .",
        "280 12 . 90",
    });
    lists.infectionSources = {{0, 0}}; // boxed in by blocks and a rock: nothing to infect
    level.goals = {{CandyId::Rock, 5, 3}};
    const TurnEndPlan plan = run(board);
    EXPECT_FALSE(plan.infected.has_value());
    ASSERT_TRUE(plan.rockGrowth.has_value());
    // (0,3) comes first in row-major order but has nothing to take; (1,0) cannot grow;
    // (3,0) takes its right neighbour.
    EXPECT_EQ(plan.rockGrowth->from, (CellPos{3, 0}));
    EXPECT_EQ(board.pieceAt(3, 1), CandyId::Rock);
    ASSERT_EQ(plan.sounds.size(), 1u);
    EXPECT_STREQ(plan.sounds[0], kRockGrowSound);
    EXPECT_EQ(level.goals[0].collected, 2);
}

TEST_F(TurnEnd, AtMostOneIceCellSpreads)
{
    BoardGrid board = boardFromPicture({
        "0/40 1",
        "0/40 1",
    });
    level.goals = {{CandyId::Ice, 10, 0}};
    const TurnEndPlan plan = run(board);
    ASSERT_TRUE(plan.iceSpread.has_value());
    EXPECT_EQ(plan.iceSpread->from, (CellPos{0, 0}));
    EXPECT_EQ(board.floorAt(0, 1), CandyId::Ice);
    EXPECT_EQ(board.floorAt(1, 1), 0);
    EXPECT_EQ(level.goals[0].collected, -1); // an ice goal may go below zero
}

TEST_F(TurnEnd, BallsAreRecolouredUntilNoLineIsLeft)
{
    // Colour 1 for the ball would complete 1 1 1: the balls are drawn again.
    BoardGrid board = boardFromPicture({"1 1 190 . 195"});
    flags.colorBallsPresent = true;
    const TurnEndPlan plan = run(board, colours({1, 3, 2, 4}));
    EXPECT_FALSE(MatchRules::hasMatch(board));
    EXPECT_EQ(plan.recolourPasses, 2);
    EXPECT_EQ(board.pieceAt(0, 2), 191);
    EXPECT_EQ(board.pieceAt(0, 4), 193);
    ASSERT_EQ(plan.recolours.size(), 4u);
    // The clip plays once per cell, chosen by the first new colour.
    EXPECT_TRUE(plan.recolours[0].playsAnimation);
    EXPECT_EQ(plan.recolours[0].clipIndex, recolourClipIndex(190));
    EXPECT_TRUE(plan.recolours[1].playsAnimation);
    EXPECT_EQ(plan.recolours[1].clipIndex, 5);
    EXPECT_FALSE(plan.recolours[2].playsAnimation);
    EXPECT_FALSE(plan.recolours[3].playsAnimation);
}

TEST_F(TurnEnd, BallsThatCannotAvoidALineStopAtTheBound)
{
    BoardGrid board = boardFromPicture({"1 1 190"});
    flags.colorBallsPresent = true;
    const TurnEndPlan plan = run(board, colours({1}));
    EXPECT_EQ(plan.recolourPasses, kMaxRecolourPasses);
}

TEST(TurnEndRules, RecolourClipsByBallId)
{
    const int expected[] = {4, 2, 5, 1, 0, 3};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(recolourClipIndex(190 + i), expected[i]) << 190 + i;
}

TEST(TurnEndRules, NewWalkerNeverTakesAColourFromBehindOrBeside)
{
    struct Case {
        const char* name;
        int flow;
        Cells around; // behind, then the two sides
    };
    const Case cases[] = {
        {"flow to lower column", FlowDirection::TowardsLowerColumn, {{4, 5}, {3, 4}, {5, 4}}},
        {"flow to higher column", FlowDirection::TowardsHigherColumn, {{4, 3}, {3, 4}, {5, 4}}},
        {"flow to higher row", FlowDirection::TowardsHigherRow, {{3, 4}, {4, 3}, {4, 5}}},
        {"flow to lower row", FlowDirection::TowardsLowerRow, {{5, 4}, {4, 3}, {4, 5}}},
        {"no flow: the cell itself", FlowDirection::None, {{4, 4}, {4, 4}, {4, 4}}},
    };
    for (const Case& c : cases) {
        BoardGrid board;
        board.setFlow(4, 4, c.flow);
        board.setPiece(4, 4, 5);
        const int colours[] = {1, 52, 303};
        for (std::size_t i = 0; i < c.around.size(); ++i) {
            const CellPos p = c.around[i];
            if (p != CellPos{4, 4}) board.setPiece(p.row, p.col, colours[i]);
        }
        for (long seed = 1; seed <= 40; ++seed) {
            engine::Random::seed(seed);
            const CandyAndTargetID walker = getDiffAroundTypeByPos(board, 4, 4, 5);
            ASSERT_TRUE(CandyId::isWalker(walker)) << c.name;
            const int colour = CandyId::colorOf(walker);
            ASSERT_LE(colour, 5) << c.name;
            for (const CellPos& p : c.around)
                EXPECT_NE(colour, CandyId::colorOf(board.pieceAt(p))) << c.name << " seed " << seed;
        }
    }
}

TEST(TurnEndRules, EveryColourExcludedTakesTheFirstDraw)
{
    BoardGrid board;
    board.setFlow(4, 4, FlowDirection::TowardsLowerRow);
    board.setPiece(5, 4, 1);
    board.setPiece(4, 3, 2);
    board.setPiece(4, 5, 3);
    engine::Random::seed(3);
    const int first = 1 + static_cast<int>(engine::Random::next() % 3);
    engine::Random::seed(3);
    EXPECT_EQ(getDiffAroundTypeByPos(board, 4, 4, 3), 299 + first);
}

// Column 0 flows down; a walker at row 1 walks up into row 2 and pushes its piece down.
BoardGrid walkerColumn()
{
    BoardGrid board = boardFromPicture({
        "2   .",
        "300 .",
        "1   4",
    });
    for (int row = 0; row < 9; ++row) board.setFlow(row, 0, FlowDirection::TowardsLowerRow);
    board.linkFlows();
    return board;
}

TEST_F(TurnEnd, WalkersDecideAtOnceAndLandLater)
{
    BoardGrid board = walkerColumn();
    const TurnEndPlan plan = run(board);
    EXPECT_EQ(plan.walkers, (Cells{{1, 0}}));
    ASSERT_EQ(plan.walkerMoves.size(), 1u);
    EXPECT_EQ(plan.walkerMoves[0].move, WalkerRules::Move::Walk);
    EXPECT_EQ(board.pieceAt(1, 0), 300); // not landed yet
    landTurnEnd(board, lists, const_cast<TurnEndPlan&>(plan), level);
    EXPECT_EQ(board.pieceAt(2, 0), 300);
    EXPECT_EQ(board.pieceAt(1, 0), 2);
}

TEST_F(TurnEnd, DestroyedWalkersComeBackOnTheirCreationCells)
{
    BoardGrid board = walkerColumn(); // (0,1) has no flow direction
    lists.walkerCreateCells = {{0, 1}, {5, 5}}; // (5,5) holds nothing: no walker there
    engine::Random::seed(5);
    const TurnEndPlan plan = run(board, colours({1}), 4);
    ASSERT_EQ(plan.createdWalkers.size(), 1u);
    EXPECT_EQ(plan.createdWalkers[0].cell, (CellPos{0, 1}));
    EXPECT_EQ(plan.createdWalkers[0].replaced, 4);
    const CandyAndTargetID walker = board.pieceAt(0, 1);
    EXPECT_EQ(walker, plan.createdWalkers[0].walkerId);
    EXPECT_TRUE(CandyId::isWalker(walker));
    EXPECT_NE(CandyId::colorOf(walker), 4); // without a flow direction the replaced piece excludes its colour
    EXPECT_TRUE(lists.walkerCreateCells.empty());
    EXPECT_FALSE(board.hasPiece(5, 5));
}

TEST_F(TurnEnd, ConveyorsCarryWhatStandsOnThemOnceWalkersHaveLanded)
{
    BoardGrid board = walkerColumn();
    board.setFloor(2, 0, 290); // carries to the next higher column
    lists.conveyors = {{2, 0}};
    TurnEndPlan plan = run(board);
    EXPECT_TRUE(plan.conveyorsRun);
    EXPECT_TRUE(plan.conveyorSteps.empty()); // they pick up later
    landTurnEnd(board, lists, plan, level);
    // The walker lands on the belt before the belt picks up, so the belt carries the
    // walker, not the piece that stood there when the turn end began.
    ASSERT_EQ(plan.conveyorSteps.size(), 1u);
    EXPECT_TRUE(plan.conveyorSteps[0].carriesPiece);
    EXPECT_EQ(board.pieceAt(2, 1), 300);
    EXPECT_EQ(board.pieceAt(1, 0), 2);
    EXPECT_FALSE(board.hasPiece(2, 0));
}

TEST_F(TurnEnd, ConveyorsStayWhenTheLevelIsOver)
{
    BoardGrid board = boardFromPicture({"3/292", "."});
    lists.conveyors = {{1, 0}};
    level.levelOver = true;
    TurnEndPlan plan = run(board);
    EXPECT_FALSE(plan.conveyorsRun);
    landTurnEnd(board, lists, plan, level);
    EXPECT_EQ(board.pieceAt(1, 0), 3);
}

} // namespace

namespace {

TEST(TurnEndRules, ChargingCoversCopyTheirPieceAndReleaseWhenCharged)
{
    BoardGrid board = boardFromPicture({
        "1 1 2 2",
        "3/0/430 ./0/430 2 2",
    });
    std::vector<TurnEndRules::ChargeCover> covers = TurnEndRules::initAllChargeWithCreateData(board, 3);
    ASSERT_EQ(covers.size(), 1u); // the cover without a piece is not in the list
    EXPECT_EQ(covers[0].cell, (CellPos{0, 0}));
    EXPECT_EQ(covers[0].state.copyType(), 3);
    EXPECT_FALSE(TurnEndRules::hasChargerBoxsRun(board, covers));
    for (int i = 0; i < ChargeCoverState::kChargedEnergy; ++i) {
        ASSERT_TRUE(covers[0].state.hit(false));
        covers[0].state.closeHitWindow();
    }
    EXPECT_TRUE(TurnEndRules::hasChargerBoxsRun(board, covers));
    engine::Random::seed(2);
    const auto results = TurnEndRules::chargerBoxsRun(board, covers);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], ChargeCoverState::Release::Released);
    EXPECT_FALSE(TurnEndRules::hasChargerBoxsRun(board, covers));
}

} // namespace

namespace {

TEST_F(TurnEnd, ACreationCellInAWalkersWayWaitsForTheNextTurnEnd)
{
    BoardGrid board = walkerColumn(); // the walker at (1,0) walks into (2,0), pushing 2 down
    for (CellPos busy : {CellPos{2, 0}, CellPos{1, 0}}) {
        BoardGrid b = board;
        lists.walkerCreateCells = {busy, {0, 1}};
        flags.turnEndPending = true;
        TurnEndPlan plan = run(b);
        ASSERT_EQ(plan.createdWalkers.size(), 1u) << busy.row;
        EXPECT_EQ(plan.createdWalkers[0].cell, (CellPos{0, 1}));
        EXPECT_EQ(lists.walkerCreateCells, Cells{busy});
        landTurnEnd(b, lists, plan, level);
        EXPECT_EQ(b.pieceAt(2, 0), 300);
        EXPECT_EQ(b.pieceAt(1, 0), 2);

        // Next turn the walker has no piece ahead and waits: the cell is free.
        flags.turnEndPending = true;
        plan = run(b);
        EXPECT_TRUE(lists.walkerCreateCells.empty()) << busy.row;
    }
}

} // namespace

namespace {

TEST_F(TurnEnd, EachStepSeesTheBoardTheStepsBeforeLeft)
{
    // The ball at (0,1) is recoloured, then infected (its source's only candidate); the
    // ice above it would take it as a movable piece, but finds a rock and spreads right.
    BoardGrid board = boardFromPicture({
        ".   0/40 2",
        "280 190  .",
    });
    lists.infectionSources = {{0, 0}};
    flags.colorBallsPresent = true;
    const TurnEndPlan plan = run(board, colours({4}));
    ASSERT_EQ(plan.recolours.size(), 1u);
    EXPECT_EQ(plan.recolours[0].newId, 193);
    EXPECT_EQ(plan.infected, (CellPos{0, 1}));
    EXPECT_EQ(board.pieceAt(0, 1), CandyId::Rock);
    ASSERT_TRUE(plan.iceSpread.has_value());
    EXPECT_EQ(plan.iceSpread->to, (CellPos{1, 2}));
}

} // namespace
