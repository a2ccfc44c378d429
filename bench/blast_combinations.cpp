// Two colour bombs swapped on a full board, resolved to the end on the virtual clock: the
// combination starts, 2.2 s later every piece is taken in diamond waves, each removed through
// the common destroy flow, and frames run until the board and its delayed list are empty.
#include "game/board/Board.h"
#include "game/board/BoxSprite.h"
#include "game/board/BoxSpriteFactory.h"

#include "engine/base/Director.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"

#include "tests/support/FakePieceEffects.h"
#include "tests/support/HeadlessLevelContext.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ColorBombPairOnAFullBoard(benchmark::State& state)
{
    engine::Director& director = engine::Director::getInstance();
    testsupport::FakePieceEffects effects;
    for (CandyAndTargetID id = 1; id <= 6; ++id) effects.addElement(id, "", "burst");
    effects.addElement(CandyId::ColorBomb);
    engine::Random::seed(1);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        director.reset();
        engine::Scene* scene = engine::Scene::create();
        director.runWithScene(scene);
        testsupport::HeadlessLevelContext level;
        Board* board = Board::create();
        scene->addChild(board);
        board->setLevelContext(&level);
        level.boards.push_back(board);
        for (int r = 0; r < Board::kRows; ++r)
            for (int c = 0; c < Board::kCols; ++c) {
                const bool bomb = r == 4 && (c == 4 || c == 5);
                // Five colours in a pattern without a line of three anywhere.
                BoxSprite* piece = createBoxSpriteForId(bomb ? CandyId::ColorBomb : 1 + (r + 2 * c) % 5);
                board->addCandy(piece);
                piece->setPos(r, c);
            }
        director.stepFrame();
        state.ResumeTiming();

        board->startCombination(8, board->getCandy(4, 4), board->getCandy(4, 5));
        frames = 0;
        while ((!board->candies().empty() || !board->delayBoxSprites().empty() || board->isLocked()) && frames < 1200) {
            director.stepFrame();
            ++frames;
        }
        benchmark::DoNotOptimize(level.levelScore);

        state.PauseTiming();
        director.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ColorBombPairOnAFullBoard)->Unit(benchmark::kMillisecond);

} // namespace
