// The headless level runner's bot playing whole levels on the virtual clock: a busy 9 x 9
// board of five colours until its moves are spent, and a level of six boards played one
// after the other to its win. Counters: frames and simulated seconds per second of wall
// time, and the process's peak resident memory.
#include "tools/levelrunner/LevelRunner.h"

#include "tests/support/RunnerLevels.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <sys/resource.h>

namespace {

namespace levels = testsupport::RunnerLevels;

void playWithBot(benchmark::State& state, const testsupport::LevelFileBuilder& level)
{
    testsupport::TempDir dir;
    levelrunner::RunnerOptions options;
    options.levelFile = dir.writeFile("level_1.bin", levels::fileText(level));
    options.bot = true;
    options.seed = 5;
    double frames = 0;
    std::string lastResult;
    for (auto _ : state) {
        levelrunner::LevelRunner runner(options);
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(runner.run(out, err));
        frames += static_cast<double>(runner.framesRun());
        const std::string text = out.str();
        lastResult = text.substr(text.rfind("{\"result\""));
    }
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["sim_s_per_s"] = benchmark::Counter(frames / 60.0, benchmark::Counter::kIsRate);
    state.counters["frames_per_run"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.SetLabel(lastResult.substr(0, lastResult.find(',')));
}

void BM_BotOnBusyBoard(benchmark::State& state)
{
    playWithBot(state, levels::busyLevel(40, 21));
}
BENCHMARK(BM_BotOnBusyBoard)->Unit(benchmark::kMillisecond);

void BM_BotOnSixBoards(benchmark::State& state)
{
    playWithBot(state, levels::patternLevel(6, 18, 30));
}
BENCHMARK(BM_BotOnSixBoards)->Unit(benchmark::kMillisecond);

} // namespace
