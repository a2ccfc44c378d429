// The sprite board's questions between moves on a full 9 x 9 board of piece sprites:
// whether any move is left (every pair tried on a board without one) and the hint search
// when the only move is the last pair tried. The board asks the rules about a plain copy
// of itself; asking its piece lists directly is measured beside it.
#include "game/board/Board.h"
#include "game/board/BoardGrid.h"
#include "game/board/BoardSpriteView.h"
#include "game/board/BoxSprite.h"
#include "game/board/ReshuffleRules.h"

#include "engine/base/RefPtr.h"

#include "tests/support/BoardPicture.h"
#include "tests/support/FakePieceEffects.h"
#include "tests/support/SpriteBoardPicture.h"

#include <benchmark/benchmark.h>

namespace {

// 81 piece sprites in diagonal stripes of five colours: no line and no move; with
// `lastPairBombs` two bombs in the top row's last cells make the only move, found last.
struct SpriteBoard {
    explicit SpriteBoard(bool lastPairBombs)
    {
        BoardGrid grid = testsupport::fullBoardWithoutLines();
        if (lastPairBombs) {
            grid.setPiece(8, 7, 70);
            grid.setPiece(8, 8, 71);
        }
        board = Board::create();
        testsupport::putPicture(*board, effects, grid);
    }

    testsupport::FakePieceEffects effects;
    engine::RefPtr<Board> board;
};

void BM_SpriteBoardIsNoMatch(benchmark::State& state)
{
    SpriteBoard s(false);
    for (auto _ : state) benchmark::DoNotOptimize(s.board->isNoMatch());
}
BENCHMARK(BM_SpriteBoardIsNoMatch);

void BM_SpriteBoardIsNoMatchAskingThePieceLists(benchmark::State& state)
{
    SpriteBoard s(false);
    for (auto _ : state) benchmark::DoNotOptimize(ReshuffleRules::isNoMatch(BoardSpriteView(*s.board), false));
}
BENCHMARK(BM_SpriteBoardIsNoMatchAskingThePieceLists);

// The search of showHint, as the board runs it (the pulses it then starts are not measured).
void BM_SpriteBoardHintSearchFindsTheLastPair(benchmark::State& state)
{
    SpriteBoard s(true);
    for (auto _ : state) {
        const BoardGrid copy = BoardGrid::copyOf(BoardSpriteView(*s.board));
        benchmark::DoNotOptimize(ReshuffleRules::showHint(copy, -1));
    }
}
BENCHMARK(BM_SpriteBoardHintSearchFindsTheLastPair);

void BM_SpriteBoardHintSearchAskingThePieceLists(benchmark::State& state)
{
    SpriteBoard s(true);
    for (auto _ : state) benchmark::DoNotOptimize(ReshuffleRules::showHint(BoardSpriteView(*s.board), -1));
}
BENCHMARK(BM_SpriteBoardHintSearchAskingThePieceLists);

} // namespace
