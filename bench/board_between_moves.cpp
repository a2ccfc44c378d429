// The board's questions between moves on a full 9 x 9 board: whether any move is left
// (every pair tried on a board without one), the hint search when the only move is the
// last pair tried, a reshuffle of 81 pieces, and one turn end with balls, rocks and ice.
#include "game/board/BoardGrid.h"
#include "game/board/ReshuffleRules.h"
#include "game/board/TurnEndRules.h"

#include "engine/platform/Random.h"

#include "tests/support/BoardPicture.h"
#include "tests/support/HeadlessLevelContext.h"

#include <benchmark/benchmark.h>

namespace {

// Colours in diagonal stripes of five: no line, and no swap lines up three either.
BoardGrid stuckBoard() { return testsupport::fullBoardWithoutLines(); }

void BM_IsNoMatchOnAFullBoardWithoutMoves(benchmark::State& state)
{
    const BoardGrid board = stuckBoard();
    for (auto _ : state) benchmark::DoNotOptimize(ReshuffleRules::isNoMatch(board, false));
}
BENCHMARK(BM_IsNoMatchOnAFullBoardWithoutMoves);

void BM_HintWhenTheOnlyMoveIsTheLastPair(benchmark::State& state)
{
    BoardGrid board = stuckBoard();
    // Two bombs in the top row's last two cells: found only at the end of the scan.
    board.setPiece(8, 7, 70);
    board.setPiece(8, 8, 71);
    for (auto _ : state) benchmark::DoNotOptimize(ReshuffleRules::showHint(board, -1));
}
BENCHMARK(BM_HintWhenTheOnlyMoveIsTheLastPair);

void BM_ReshuffleAFullBoard(benchmark::State& state)
{
    BoardGrid board = stuckBoard();
    engine::Random::seed(1);
    for (auto _ : state) {
        const ReshuffleRules::ReshufflePlan plan = ReshuffleRules::processNoMatch(board);
        ReshuffleRules::applyReshuffle(board, plan);
        benchmark::DoNotOptimize(plan.exchanges.data());
    }
}
BENCHMARK(BM_ReshuffleAFullBoard);

void BM_TurnEndWithBallsRocksAndIce(benchmark::State& state)
{
    BoardGrid start = stuckBoard();
    for (int col = 0; col < 9; col += 2) start.setPiece(4, col, 190 + col % 6);
    start.setPiece(0, 0, CandyId::Rock);
    start.setPiece(8, 8, CandyId::Rock);
    start.setFloor(2, 2, CandyId::Ice);
    testsupport::HeadlessLevelContext level;
    int colour = 0;
    const TurnEndRules::ColorDraw draw = [&colour]() { return 1 + (colour++ % 6); };
    for (auto _ : state) {
        BoardGrid board = start;
        TurnEndRules::TurnEndFlags flags{true, true, false, false};
        TurnEndRules::TurnEndLists lists;
        benchmark::DoNotOptimize(TurnEndRules::doSpecilBoxSpriteLogic(board, flags, lists, draw, 6, level));
    }
}
BENCHMARK(BM_TurnEndWithBallsRocksAndIce);

} // namespace
