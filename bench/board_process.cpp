// One Board::processBoard call on a full 9 x 9 sprite board where five groups resolve at
// once: five in a row (colour bomb), a row of four (vertical line), a column of four
// (horizontal line), an L (bomb) and a plain three, among pieces that form no line.
#include "game/board/Board.h"
#include "game/board/BoxSprite.h"

#include "engine/base/Director.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"

#include "tests/support/FakePieceEffects.h"
#include "tests/support/HeadlessLevelContext.h"
#include "tests/support/SpriteBoardPicture.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Colour 6 draws the groups; the rest is colour 1 + (row + 2 x column) mod 5, which has no line.
std::vector<std::string> fiveGroupPicture()
{
    const std::vector<std::vector<int>> groups = {
        {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4},  // five in a row
        {2, 0}, {2, 1}, {2, 2}, {2, 3},          // a row of four
        {2, 8}, {3, 8}, {4, 8}, {5, 8},          // a column of four
        {4, 0}, {4, 1}, {4, 2}, {5, 0}, {6, 0},  // an L
        {8, 4}, {8, 5}, {8, 6},                  // a plain three
    };
    int ids[9][9];
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) ids[r][c] = 1 + (r + 2 * c) % 5;
    for (const auto& g : groups) ids[g[0]][g[1]] = 6;
    std::vector<std::string> lines;
    for (int r = 8; r >= 0; --r) {
        std::string line;
        for (int c = 0; c < 9; ++c) line += std::to_string(ids[r][c]) + (c < 8 ? " " : "");
        lines.push_back(line);
    }
    return lines;
}

void BM_ProcessBoardWithFiveGroups(benchmark::State& state)
{
    engine::Director& director = engine::Director::getInstance();
    testsupport::FakePieceEffects effects;
    for (CandyAndTargetID id : {1, 2, 3, 4, 5, 6, 55, 65, 75, 80}) effects.addElement(id);
    const std::vector<std::string> picture = fiveGroupPicture();
    engine::Random::seed(1);
    bool resolved = false;
    int combo = 0;
    for (auto _ : state) {
        state.PauseTiming();
        director.reset();
        engine::Scene* scene = engine::Scene::create();
        director.runWithScene(scene);
        testsupport::HeadlessLevelContext level;
        Board* board = Board::create();
        scene->addChild(board);
        board->setLevelContext(&level);
        testsupport::putPicture(*board, effects, picture);
        director.stepFrame();
        state.ResumeTiming();

        resolved = board->processBoard();
        benchmark::DoNotOptimize(resolved);
        combo = level.comboCount();

        state.PauseTiming();
        director.reset();
        state.ResumeTiming();
    }
    if (!resolved) state.SkipWithError("the board resolved nothing");
    // Five groups, less the L's step taken back.
    state.counters["combo"] = combo;
}
BENCHMARK(BM_ProcessBoardWithFiveGroups)->Unit(benchmark::kMicrosecond);

} // namespace
