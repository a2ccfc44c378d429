// The refill of a level's boards: one frame's filling after a cascade has emptied half a
// 9 x 9 board, and a whole empty board refilled to rest (every fall finishing before the
// next frame), on one board and on six boards played together.
#include "game/board/BoardGrid.h"
#include "game/board/Level.h"
#include "game/board/RandomObject.h"
#include "game/level/BoardFiller.h"

#include "engine/platform/Random.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// Six boards falling down, spawn cells along the top row, a rock in the middle of each.
struct Scene {
    explicit Scene(int boardCount)
    {
        engine::Random::seed(3);
        random.randSeed(1234);
        level.colourCount = 5;
        for (int i = 0; i < 100; ++i) level.dropPool.push_back(i < 90 ? 1 + i % 5 : 0);
        level.colourBallPercent = 5;
        level.setRandom(&random);
        controls.level = &level;
        controls.random = &random;
        for (int slot = 0; slot < boardCount; ++slot) {
            BoardGrid& grid = grids[static_cast<std::size_t>(slot)];
            grid = BoardGrid(slot);
            for (int row = 0; row < 9; ++row)
                for (int col = 0; col < 9; ++col) grid.setFlow(row, col, FlowDirection::TowardsLowerRow);
            for (int col = 0; col < 9; ++col) grid.cell(8, col)->isSpawn = true;
            grid.setPiece(4, 4, CandyId::Rock);
            boards.boards[static_cast<std::size_t>(slot)] = &grid;
            boards.boardOrder[static_cast<std::size_t>(slot)] = slot;
            pointers[static_cast<std::size_t>(slot)] = &grid;
        }
    }

    void fillRows(int fromRow)
    {
        for (BoardGrid* grid : pointers) {
            if (!grid) continue;
            for (int row = fromRow; row < 9; ++row)
                for (int col = 0; col < 9; ++col)
                    if (!(row == 4 && col == 4)) grid->setPiece(row, col, 1 + (row + col) % 5);
        }
    }

    // Frames until nothing moves; returns the number of frames.
    int settle()
    {
        int frames = 0;
        for (;;) {
            BoardFiller filler(boards);
            const FillPlan plan = filler.fillBoard(controls);
            if (!plan.moved()) break;
            applyFillPlan(plan, pointers);
            finishPathRuns(pointers);
            ++frames;
        }
        return frames;
    }

    Level level;
    RandomObject random;
    FillControls controls;
    FillBoards boards;
    std::array<BoardGrid, 6> grids;
    std::array<BoardGrid*, 6> pointers{};
};

void BM_OneFrameAfterACascade(benchmark::State& state)
{
    Scene scene(1);
    scene.fillRows(4);
    for (auto _ : state) {
        BoardFiller filler(scene.boards);
        benchmark::DoNotOptimize(filler.fillBoard(scene.controls));
    }
}
BENCHMARK(BM_OneFrameAfterACascade);

void BM_EmptyBoardsToRest(benchmark::State& state)
{
    const int boards = static_cast<int>(state.range(0));
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Scene scene(boards);
        state.ResumeTiming();
        frames = scene.settle();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_EmptyBoardsToRest)->Arg(1)->Arg(6);

} // namespace
