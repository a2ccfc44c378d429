// Level progress of a player far into the game (2000 normal and 300 tower levels, all
// played): one save (the progress keys, each a durable set) and one load (parsing every
// stored list), against the real settings store in a temporary folder.
#include "game/level/LevelManager.h"

#include "engine/platform/UserDefault.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int kLevels = 2000;
constexpr int kTowerLevels = 300;

LevelManager& playedManager()
{
    static const bool ready = [] {
        char folder[] = "/tmp/bench_level_progress_XXXXXX";
        if (!mkdtemp(folder)) std::abort();
        engine::UserDefault::setStorePath(std::string(folder) + "/UserDefault.db");
        return true;
    }();
    (void)ready;
    LevelManager& manager = LevelManager::getInstance();
    manager.reset();
    manager.setLevelCounts(kLevels, kTowerLevels);
    manager.unlockedLevel = kLevels;
    manager.towerUnlockedLevel = kTowerLevels;
    for (int n = 1; n <= kLevels; ++n) {
        manager.setLevelStarCount(n, n % 4);
        manager.setLevelScore(n, 1000 + 37 * n);
        manager.setIsGetThirdStarByAd(n, n % 7 == 0);
    }
    for (int n = 1; n <= kTowerLevels; ++n) {
        manager.setTowerLevelStarCount(n, n % 4);
        manager.setTowerLevelScore(n, 500 + n);
        manager.setTowerStarAwardGet(n, n % 3, true);
    }
    return manager;
}

void BM_SaveProgress(benchmark::State& state)
{
    const LevelManager& manager = playedManager();
    for (auto _ : state) manager.save();
}
BENCHMARK(BM_SaveProgress)->Unit(benchmark::kMillisecond);

void BM_LoadProgress(benchmark::State& state)
{
    LevelManager& manager = playedManager();
    manager.save();
    for (auto _ : state) {
        manager.load();
        benchmark::DoNotOptimize(manager.levelScores.data());
    }
}
BENCHMARK(BM_LoadProgress)->Unit(benchmark::kMillisecond);

} // namespace
