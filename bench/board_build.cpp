// Building a six-board level on screen: the level file read, then every board set up with
// its tiles, pieces, floors, covers, rim and portal decorations, as the level start does.
#include "game/board/Board.h"
#include "game/board/Level.h"

#include "qenCore/data/InputStream.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/scene/Scene.h"

#include "tests/support/FakePieceEffects.h"
#include "tests/support/HeadlessLevelContext.h"
#include "tests/support/LevelFileBuilder.h"

#include <benchmark/benchmark.h>

namespace {

// Six full boards of plain pieces with ice, rocks and one-hit covers scattered over them,
// spawns along the top rows and a portal from each board into the next.
std::vector<unsigned char> sixBoardLevel()
{
    testsupport::LevelFileBuilder builder;
    builder.colourCount(5).seed(77).moves(30).starScores(2000, 6000, 12000).addTarget(1, 40);
    for (int slot = 0; slot < Level::kBoardSlots; ++slot) {
        testsupport::LevelFileBoard& board = builder.addBoard(slot, static_cast<int16_t>(slot));
        for (int index = 0; index < Board::kCellCount; ++index) {
            testsupport::LevelFileCell& cell = board.cells[static_cast<std::size_t>(index)];
            cell.elementId = static_cast<int16_t>(index % 7 == 0 ? 90 : 1 + index % 5);
            cell.bottomId = static_cast<int16_t>(index % 5 == 0 ? 40 : 0);
            cell.topId = static_cast<int16_t>(index % 11 == 0 ? 120 : 0);
            cell.flowDirection = 204;
        }
        board.spawnAlongTopRow();
    }
    for (int slot = 0; slot + 1 < Level::kBoardSlots; ++slot)
        builder.addPortal(slot, testsupport::LevelFilePortal{static_cast<int16_t>(slot), 4, 0,
                                                             static_cast<int16_t>(slot + 1), 4, 8});
    return builder.bytes();
}

void BM_BuildSixBoardLevel(benchmark::State& state)
{
    engine::Director& director = engine::Director::getInstance();
    testsupport::FakePieceEffects effects;
    for (CandyAndTargetID id : {1, 2, 3, 4, 5, 40, 90, 120, 230, 231}) effects.addElement(id);
    const std::vector<unsigned char> bytes = sixBoardLevel();
    int boards = 0;
    for (auto _ : state) {
        state.PauseTiming();
        director.reset();
        engine::Scene* scene = engine::Scene::create();
        director.runWithScene(scene);
        director.stepFrame();
        testsupport::HeadlessLevelContext level;
        state.ResumeTiming();

        cc::InputStream in{std::vector<unsigned char>(bytes)};
        std::unique_ptr<Level> read = Level::read(1, in);
        if (!read) {
            state.SkipWithError("the level did not read");
            break;
        }
        for (const auto& board : read->boards) level.boards.push_back(board.get());
        for (const auto& board : read->boards)
            if (board) scene->addChild(board.get());
        boards = Board::initLevelBoards(*read, &level);
        benchmark::DoNotOptimize(boards);

        state.PauseTiming();
        read.reset();
        director.reset();
        engine::AutoreleasePool::getInstance().clear();
        state.ResumeTiming();
    }
    state.counters["boards"] = boards;
}
BENCHMARK(BM_BuildSixBoardLevel)->Unit(benchmark::kMillisecond);

} // namespace
