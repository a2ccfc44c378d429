// The swap and match rules on a full 9 x 9 board: one match pass resolving five groups, the
// swap classification of every neighbour pair (the work of the no-move check and the hint
// search), and blasts resolved to the end.
#include "game/board/BlastChain.h"
#include "game/board/MatchPlan.h"
#include "game/board/BlastAreas.h"
#include "game/board/SwapRules.h"

#include "tests/support/BoardPicture.h"

#include <benchmark/benchmark.h>

namespace {

using testsupport::fullBoardWithoutLines;

// Five groups of colour 6 (absent from the background): a three, a four, an L, a five in
// a column and a T.
BoardGrid fiveGroupBoard()
{
    BoardGrid board = fullBoardWithoutLines();
    const CellPos cells[] = {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {4, 0}, {4, 1},
                             {4, 2}, {5, 0}, {6, 0}, {0, 8}, {1, 8}, {2, 8}, {3, 8}, {4, 8}, {8, 4},
                             {8, 5}, {8, 6}, {7, 5}, {6, 5}};
    for (const CellPos& p : cells) board.setPiece(p.row, p.col, 6);
    return board;
}

void BM_ProcessBoardFiveGroups(benchmark::State& state)
{
    const BoardGrid board = fiveGroupBoard();
    MatchInput input;
    input.moved[4] = true;
    for (auto _ : state) {
        const MatchPlan plan = planProcessBoard(board, input);
        benchmark::DoNotOptimize(plan.comboCount);
    }
}
BENCHMARK(BM_ProcessBoardFiveGroups);

void BM_ClassifyEveryNeighbourPair(benchmark::State& state)
{
    const BoardGrid board = fullBoardWithoutLines();
    for (auto _ : state) {
        int moves = 0;
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col) {
                if (col + 1 < 9) moves += SwapRules::canSwapCandy(board, {row, col}, {row, col + 1}) > 0;
                if (row + 1 < 9) moves += SwapRules::canSwapCandy(board, {row, col}, {row + 1, col}) > 0;
            }
        benchmark::DoNotOptimize(moves);
    }
}
BENCHMARK(BM_ClassifyEveryNeighbourPair);

void BM_DoubleColorBombWave(benchmark::State& state)
{
    const BoardGrid board = fullBoardWithoutLines();
    for (auto _ : state) benchmark::DoNotOptimize(BlastAreas::doubleColorBombWave(board, {4, 4}).hits.size());
}
BENCHMARK(BM_DoubleColorBombWave);

// Two colour bombs swapped in the middle of a full board, resolved to the last piece.
void BM_ColorBombPairToTheEnd(benchmark::State& state)
{
    BoardGrid start = fullBoardWithoutLines();
    start.setPiece(4, 4, 80);
    start.setPiece(4, 5, 80);
    const BlastAreas::CombinationPlan plan = BlastAreas::combination(start, 8, {4, 4}, {4, 5});
    for (auto _ : state) {
        BoardGrid board = start;
        benchmark::DoNotOptimize(BlastChain::runCombination(board, plan, 10).frames);
    }
}
BENCHMARK(BM_ColorBombPairToTheEnd);

// A line in the bottom row of a board whose every other cell holds a line: the chain sets
// off most of the board.
void BM_ChainOfLinesAcrossTheBoard(benchmark::State& state)
{
    BoardGrid start = fullBoardWithoutLines();
    for (int row = 0; row < 9; ++row)
        for (int col = (row % 2); col < 9; col += 2) start.setPiece(row, col, (row + col) % 4 == 0 ? 50 : 61);
    start.setPiece(0, 0, 60);
    for (auto _ : state) {
        BoardGrid board = start;
        benchmark::DoNotOptimize(BlastChain::setOff(board, {0, 0}, 10).pieceScore);
    }
}
BENCHMARK(BM_ChainOfLinesAcrossTheBoard);

} // namespace
