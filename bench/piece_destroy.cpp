// The common destroy flow of the piece sprites: all 81 plain pieces of a board destroyed
// while a colour goal and the score goal are open (two goal copies fly across the form for
// each piece), then frames run until the board's delayed list has emptied.
#include "game/board/Board.h"
#include "game/board/BoxSprite.h"

#include "engine/base/Director.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"

#include "tests/support/FakePieceEffects.h"
#include "tests/support/HeadlessLevelContext.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DestroyAll81PiecesOfABoard(benchmark::State& state)
{
    engine::Director& director = engine::Director::getInstance();
    testsupport::FakePieceEffects effects;
    for (CandyAndTargetID id = 1; id <= 6; ++id) effects.addElement(id, "", "burst");
    engine::Random::seed(1);
    for (auto _ : state) {
        state.PauseTiming();
        director.reset();
        engine::Scene* scene = engine::Scene::create();
        director.runWithScene(scene);
        testsupport::HeadlessLevelContext level;
        level.goals = {{131, 100000, 0}, {1, 1000, 0}};
        level.form = engine::Node::create();
        scene->addChild(level.form.get());
        level.icons = {engine::Node::create(), engine::Node::create()};
        Board* board = Board::create();
        scene->addChild(board);
        board->setLevelContext(&level);
        for (int r = 0; r < Board::kRows; ++r) {
            for (int c = 0; c < Board::kCols; ++c) {
                BoxSprite* piece = BoxSprite::create();
                piece->initWithType(1 + (r + c) % 6);
                piece->destroyDelay = 0.3f;
                board->addCandy(piece);
                piece->setPos(r, c);
            }
        }
        director.stepFrame();
        state.ResumeTiming();

        while (!board->candies().empty()) board->candies().front()->destroy();
        director.runUntil([board] { return board->delayBoxSprites().empty(); }, 600);
        benchmark::DoNotOptimize(level.levelScore);

        state.PauseTiming();
        level.form.reset();
        level.icons.clear();
        director.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DestroyAll81PiecesOfABoard)->Unit(benchmark::kMillisecond);

} // namespace
