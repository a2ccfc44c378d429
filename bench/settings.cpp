// Cost of one durable settings write and one read, for an integer and a text value.
#include "engine/platform/UserDefault.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// A store in a fresh temporary folder, removed afterwards.
class ScratchStore {
public:
    // The pattern has to be a writable string because mkdtemp puts the real folder name over its
    // six X's in place. _folder takes that name only on success.
    ScratchStore()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "qen-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            _folder = pattern;
        _store = std::make_unique<engine::UserDefault>(_folder + "/UserDefault.db");
    }
    ~ScratchStore()
    {
        // The store is destroyed before its folder, so it no longer exists when its files are
        // deleted.
        _store.reset();
        std::error_code error;
        // An empty _folder means mkdtemp failed, and nothing is deleted. The error_code overload
        // reports failure without throwing, which matters inside a destructor.
        if (!_folder.empty())
            std::filesystem::remove_all(_folder, error);
    }
    engine::UserDefault& store() { return *_store; }

private:
    std::string _folder;
    std::unique_ptr<engine::UserDefault> _store;
};

void SettingsSetInteger(benchmark::State& state)
{
    ScratchStore scratch;
    // The number grows on each pass, so no write repeats the value stored before it.
    int value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(scratch.store().setIntegerForKey("EveryDayPlayGameTimes", ++value));
}
BENCHMARK(SettingsSetInteger);

void SettingsGetInteger(benchmark::State& state)
{
    ScratchStore scratch;
    // Stored before the timed loop, so the reads look up an existing key instead of falling back
    // to the default 0.
    scratch.store().setIntegerForKey("EveryDayPlayGameTimes", 12);
    for (auto _ : state)
        benchmark::DoNotOptimize(scratch.store().getIntegerForKey("EveryDayPlayGameTimes", 0));
}
BENCHMARK(SettingsGetInteger);

void SettingsSetString(benchmark::State& state)
{
    ScratchStore scratch;
    std::string value = "0,3,5,8,13,21,34,55,";
    int n = 0;
    for (auto _ : state) {
        // Only the last character changes, running through 1 to 9 and then 0. Neighbouring writes
        // therefore differ while the text stays 20 characters long.
        value.back() = static_cast<char>('0' + (++n % 10));
        benchmark::DoNotOptimize(scratch.store().setStringForKey("UserDefault_Teach", value));
    }
}
BENCHMARK(SettingsSetString);

void SettingsGetString(benchmark::State& state)
{
    ScratchStore scratch;
    scratch.store().setStringForKey("UserDefault_Teach", "0,3,5,8,13,21,34,55,");
    for (auto _ : state)
        benchmark::DoNotOptimize(scratch.store().getStringForKey("UserDefault_Teach"));
}
BENCHMARK(SettingsGetString);

} // namespace
