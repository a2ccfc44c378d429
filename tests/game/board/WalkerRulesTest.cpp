/*
 * Checks how walkers choose and carry out their moves on a board whose cells have flow directions.
 * A walker goes against the flow, into the cell that flows into its own, and a piece in its way is
 * pushed back behind it. decide judges one walker, planTurn collects the decisions for the whole
 * board, and applyTurn then lands them together and reports failures to the level. Keeping the
 * plan apart from the landing is what lets a chain of walkers move as one.
 */
#include "game/board/WalkerRules.h"

#include "game/board/BoardGrid.h"

#include "tests/support/HeadlessLevelContext.h"

#include <gtest/gtest.h>

namespace {

using namespace WalkerRules;

// Column 4 flows down (towards lower rows) from row 8 to row 0, so walkers there walk up.
BoardGrid boardFlowingDown()
{
    BoardGrid board;
    // Every cell gets the same direction, so the tests may place walkers in any column.
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) board.setFlow(row, col, FlowDirection::TowardsLowerRow);
    // linkFlows takes no arguments and works from the directions on the board, so it has to come
    // after the setFlow calls.
    board.linkFlows();
    return board;
}

TEST(WalkerRules, WalksAgainstTheFlowAndPushesThePieceBack)
{
    BoardGrid board = boardFlowingDown();
    board.setPiece(3, 4, 300);
    board.setPiece(4, 4, 2);
    const Decision d = decide(board, {3, 4});
    EXPECT_EQ(d.move, Move::Walk);
    // The direction is that of the flow, not of the walk: the flow runs towards lower rows while
    // the walker goes from row 3 to row 4.
    EXPECT_EQ(d.direction, FlowDirection::TowardsLowerRow);
    EXPECT_EQ(d.to, (CellPos{4, 4}));
    EXPECT_TRUE(d.pushesPiece);
    EXPECT_EQ(d.pushTo, (CellPos{3, 4}));
}

TEST(WalkerRules, PushedPieceGoesBehindAChainOfWalkers)
{
    BoardGrid board = boardFlowingDown();
    board.setPiece(5, 4, 301);
    board.setPiece(4, 4, 302);
    board.setPiece(3, 4, 303);
    board.setPiece(6, 4, 1);
    const std::vector<Decision> plan = planTurn(board);
    ASSERT_EQ(plan.size(), 3u);
    // Row-major order: the last walker of the chain first.
    EXPECT_EQ(plan[0].from, (CellPos{3, 4}));
    EXPECT_EQ(plan[0].move, Move::Walk) << "it walks into its fellow's cell";
    // The cell ahead holds another walker, which moves on by itself, so only the walker at the
    // front pushes something.
    EXPECT_FALSE(plan[0].pushesPiece);
    EXPECT_EQ(plan[2].from, (CellPos{5, 4}));
    EXPECT_EQ(plan[2].move, Move::Walk);
    EXPECT_TRUE(plan[2].pushesPiece);
    // The piece from (6, 4) skips the whole chain. Cells (5, 4) and (4, 4) are taken by the
    // walkers following on, so the only cell left free is the one the last walker leaves, (3, 4).
    EXPECT_EQ(plan[2].pushTo, (CellPos{3, 4}));
}

TEST(WalkerRules, WaitsForBlocksRocksEmptyCellsAndCoversAhead)
{
    struct Case {
        CandyAndTargetID ahead;
        // This cover is placed at row 7, four cells ahead of the walker and well past the piece it
        // would push. Piece 3 alone would not stop it, so those two cases show that a cover
        // farther along the path makes it wait.
        CandyAndTargetID coverFurtherOn;
        Move move;
    };
    const Case cases[] = {
        {12, 0, Move::Wait}, {10, 0, Move::Wait}, {90, 0, Move::Wait},  {280, 0, Move::Wait},
        {0, 0, Move::Wait},  {3, 120, Move::Wait}, {3, 205, Move::Wait}, {30, 0, Move::Walk},
        {100, 0, Move::Walk}, {410, 0, Move::Walk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        BoardGrid board = boardFlowingDown();
        board.setPiece(3, 4, 300);
        board.setPiece(4, 4, c.ahead);
        board.setCover(7, 4, c.coverFurtherOn);
        EXPECT_EQ(decide(board, {3, 4}).move, c.move);
    }
}

// Failing and waiting differ in whether the way can still open. A walker fails where no cell flows
// into its own, or where a hole lies ahead with nothing behind it; a floor or a piece beyond the
// hole is enough to make it wait.
TEST(WalkerRules, FailsAtTheBoardEdgeAndBeforeAnEmptyHole)
{
    BoardGrid board = boardFlowingDown();
    board.setPiece(8, 4, 300);
    EXPECT_EQ(decide(board, {8, 4}).move, Move::Fail) << "row 8 has nothing flowing into it";

    // A hole ahead with nothing beyond it: the walker has nowhere to go.
    board.setPiece(6, 2, 300);
    board.setHole(7, 2);
    EXPECT_TRUE(isBoundaryByEmptyCell(board, *board.cellAt(7, 2)));
    EXPECT_EQ(decide(board, {6, 2}).move, Move::Fail);

    // Something beyond the hole: it waits.
    board.setFloor(8, 2, 21);
    EXPECT_EQ(decide(board, {6, 2}).move, Move::Wait);
    // The floor is taken away again so that the next answer depends on the piece alone.
    board.setFloor(8, 2, 0);
    board.setPiece(8, 2, 1);
    EXPECT_EQ(decide(board, {6, 2}).move, Move::Wait);
}

// Each direction moves along one axis only, and opposite directions differ just in sign. A cell
// without a direction, 0, gives no offset.
TEST(WalkerRules, FailMoveIsHalfACellAgainstTheFlow)
{
    EXPECT_EQ(failMovePos(201), engine::Vec2(38.f, 0.f));
    EXPECT_EQ(failMovePos(202), engine::Vec2(-38.f, 0.f));
    EXPECT_EQ(failMovePos(203), engine::Vec2(0.f, -38.f));
    EXPECT_EQ(failMovePos(204), engine::Vec2(0.f, 38.f));
    EXPECT_EQ(failMovePos(0), engine::Vec2(0.f, 0.f));
}

TEST(WalkerRules, CellsWithoutFlowDirectionEndTheirWalksAtOnce)
{
    // (4, 4) has no direction of its own but its neighbour flows into it.
    BoardGrid board;
    board.setFlow(5, 4, FlowDirection::TowardsLowerRow);
    board.linkFlows();
    board.setPiece(4, 4, 300);
    // A walker in the cell ahead keeps the push out of the decision, so (4, 4) can walk without
    // needing a target for a piece.
    board.setPiece(5, 4, 300);
    EXPECT_TRUE(isMoveToTopEnable(board, {4, 4}));
    // The search for a push target follows the flow, and without a direction it has nowhere to go,
    // so it ends on the cell it started from.
    EXPECT_EQ(pushTarget(board, {4, 4}, 0), (CellPos{4, 4}));
    const Decision d = decide(board, {4, 4});
    EXPECT_EQ(d.move, Move::Walk);
    EXPECT_FALSE(d.pushesPiece);
}

// Several walkers can fail in one turn, so showFail must bear being repeated: each call is
// reported, but the lose form opens once.
TEST(WalkerRules, FailingWalkersLoseTheLevelOnce)
{
    testsupport::HeadlessLevelContext level;
    showFail(level);
    showFail(level);
    EXPECT_TRUE(level.isLevelOver());
    EXPECT_EQ(level.lossReports, 2);
    EXPECT_EQ(level.openedForms, (std::vector<std::string>{"lose"}));
}

TEST(WalkerRules, CreationCellIsRecordedOnce)
{
    CreateCell cell;
    EXPECT_FALSE(cell.hasCreateCell);
    cell.record({2, 3});
    // The second position must be ignored: the cell keeps the first one, (2, 3).
    cell.record({5, 5});
    EXPECT_TRUE(cell.hasCreateCell);
    EXPECT_EQ(cell.createRow, 2);
    EXPECT_EQ(cell.createCol, 3);
}

} // namespace

namespace {

TEST(WalkerRulesTurn, AChainWalksTogetherAndThePieceEndsBehindIt)
{
    BoardGrid board = boardFlowingDown();
    board.setPiece(3, 4, 300);
    board.setPiece(4, 4, 301);
    board.setPiece(5, 4, 2);
    testsupport::HeadlessLevelContext level;
    // The moves have to land as one step. Writing 300 into (4, 4) before 301 has been taken from
    // there would lose the front walker.
    applyTurn(board, planTurn(board), level);
    EXPECT_EQ(board.pieceAt(3, 4), 2);
    EXPECT_EQ(board.pieceAt(4, 4), 300);
    EXPECT_EQ(board.pieceAt(5, 4), 301);
    EXPECT_FALSE(level.isLevelOver());
}

TEST(WalkerRulesTurn, AWalkerNeverWalksOntoAWaitingWalker)
{
    BoardGrid board = boardFlowingDown();
    board.setPiece(3, 4, 300);
    board.setPiece(4, 4, 301);
    board.setPiece(5, 4, 12); // the front walker faces a block
    const std::vector<Decision> plan = planTurn(board);
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].move, Move::Wait);
    // The wait passes back along the chain. If the rear walker moved while the front one stood
    // still before the block, both would claim (4, 4).
    EXPECT_EQ(plan[1].move, Move::Wait);
    testsupport::HeadlessLevelContext level;
    applyTurn(board, plan, level);
    EXPECT_EQ(board.pieceAt(3, 4), 300);
    EXPECT_EQ(board.pieceAt(4, 4), 301);
}

TEST(WalkerRulesTurn, TwoFailingWalkersOpenOneLoss)
{
    BoardGrid board = boardFlowingDown();
    board.setPiece(8, 1, 300);
    board.setPiece(8, 6, 302);
    testsupport::HeadlessLevelContext level;
    applyTurn(board, planTurn(board), level);
    EXPECT_EQ(level.lossReports, 2);
    EXPECT_EQ(level.openedForms.size(), 1u);
    // A failed walker stays on its cell; failing changes the level, not the board.
    EXPECT_EQ(board.pieceAt(8, 1), 300);
}

} // namespace
