// Loading a generated "gamedata.bin" of 200 tables x 500 records (ten fields of every kind,
// values repeating as design tables do, one or two links per record) into the editor data
// manager, the heap it keeps, and the cost of 1,000 typed lookups.
//
// Heap figures come from counting every operator new/delete of the process (by the
// allocator's usable size): "allocated" is what one load asks for in total, "retained" what
// stays allocated once the load is over (the tables and pools themselves).
#include "qenCore/data/EditorDataManager.h"

#include "engine/platform/FileUtils.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <new>
#include <string>

namespace {

// Running total of bytes handed out; it is never reduced, so a load's cost is the difference of
// two readings. Both counters are atomic because any thread may allocate.
std::atomic<int64_t> gAllocatedBytes{0};
// Bytes currently held: raised by operator new and lowered by operator delete.
std::atomic<int64_t> gLiveBytes{0};

} // namespace

void* operator new(std::size_t size)
{
    // malloc(0) may return null, which the next line would take for running out of memory, so a
    // zero size asks for one byte.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    // The usable size can exceed the request. Delete measures blocks the same way, so each one
    // adds and subtracts the same amount.
    const auto usable = static_cast<int64_t>(malloc_usable_size(p));
    gAllocatedBytes += usable;
    gLiveBytes += usable;
    return p;
}

void operator delete(void* p) noexcept
{
    if (!p) return;
    // The size has to be read before free, while the block is still valid.
    gLiveBytes -= static_cast<int64_t>(malloc_usable_size(p));
    std::free(p);
}

// The size passed in is ignored, as the other overload asks the allocator; counting here too would
// subtract twice.
void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}

namespace {

constexpr int kTables = 200;
constexpr int kRecords = 500;
// Field kinds of every table: text, int32, point, int16 and the other kinds once more.
constexpr int16_t kKinds[] = {0, 1, 2, 4, 0, 1, 3, 5, 6, 1};
constexpr int kFields = sizeof kKinds / sizeof kKinds[0];

// Writes the high byte first: 300 becomes 0x01, 0x2C. Bits above the low 16 are dropped.
void put16(std::string& out, int value)
{
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
    out.push_back(static_cast<char>(value & 0xFF));
}

// High half first: 70000 is written as 1 and then 4464.
void put32(std::string& out, int32_t value)
{
    put16(out, (value >> 16) & 0xFFFF);
    put16(out, value & 0xFFFF);
}

// The length prefix has 16 bits, so a text must stay below 65536 bytes.
void putText(std::string& out, const std::string& text)
{
    put16(out, static_cast<int>(text.size()));
    out += text;
}

// Writes two sections, each opening with the table count: first every table's name and field
// kinds, then every table's records in the same table order. A record holds its links, then its
// field values in kKinds order without repeating the kinds.
std::string generateGameData()
{
    std::string out;
    put16(out, kTables);
    for (int t = 0; t < kTables; ++t) {
        putText(out, "table_" + std::to_string(t));
        put16(out, kFields);
        for (int16_t kind : kKinds) {
            put16(out, kind);
            put16(out, 0);
        }
    }
    put16(out, kTables);
    for (int t = 0; t < kTables; ++t) {
        put16(out, kRecords);
        for (int r = 0; r < kRecords; ++r) {
            // Even records get one link and odd ones two, so link 0 exists in every record, as
            // BM_TypedLookups needs.
            const int links = 1 + (r % 2);
            put16(out, links);
            for (int l = 0; l < links; ++l) {
                put16(out, 15);
                put16(out, (r + l) % 40);
                put16(out, l);
                put16(out, 0);
            }
            put16(out, kFields);
            // Record number across the whole file: table 2, record 10 gives 1010. It makes the
            // values below repeat across tables.
            const int k = t * kRecords + r;
            for (int f = 0; f < kFields; ++f) {
                switch (kKinds[f]) {
                // Field 0 and the later text field each cycle through 3000 different texts, so
                // record 3000 repeats record 0's.
                case 0: putText(out, (f == 0 ? "name_" : "icon_") + std::to_string(k % 3000)); break;
                // The product is an int: the largest k, 99999, gives about 792 million, which
                // fits, but beyond roughly 271,000 records it would overflow.
                case 1: put32(out, (k * 7919 + f) % 20000); break;
                case 2:
                case 3:
                    // Kinds 2 and 3 take two 16-bit values, where the default kinds take one.
                    put16(out, k % 97);
                    put16(out, f);
                    break;
                default: put16(out, (k + f) % 500); break;
                }
            }
        }
    }
    return out;
}

const std::string& prepareFile()
{
    // The static initialiser runs once per process, so both benchmarks share one generated file
    // and later calls just return the folder.
    static const std::string folder = [] {
        char pattern[] = "/tmp/qen_bench_XXXXXX";
        // Static so that the captureless exit handler can use it. It is built before the handler
        // is registered, so it is destroyed after the handler has run.
        static const std::string path = std::string(mkdtemp(pattern)) + "/";
        std::atexit([] { std::filesystem::remove_all(path); });
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything loads it.
        std::ofstream(path + "gamedata.bin", std::ios::binary) << generateGameData();
        engine::FileUtils::getInstance()->setResourceRoot(path);
        return path;
    }();
    return folder;
}

// Resident set size in bytes, from /proc.
int64_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    int64_t pages = 0, resident = 0;
    // The second number is the resident page count; the first is read just to get to it.
    statm >> pages >> resident;
    return resident * 4096;
}

void BM_LoadGameData(benchmark::State& state)
{
    // Generating the file allocates a lot, so it happens before the baselines are taken.
    prepareFile();
    cc::EditorDataManager& tables = cc::EditorDataManager::getInstance();
    tables.clear();
    const int64_t liveBefore = gLiveBytes;
    const int64_t rssBefore = residentBytes();
    int64_t allocatedPerLoad = 0;
    for (auto _ : state) {
        // Emptying the previous load's tables is part of the measured time, but the allocation
        // reading below starts after it.
        tables.clear();
        const int64_t allocatedBefore = gAllocatedBytes;
        if (!tables.initGameDataWithFile("gamedata.bin")) state.SkipWithError("gamedata.bin did not load");
        allocatedPerLoad = gAllocatedBytes - allocatedBefore;
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(prepareFile() + "gamedata.bin"));
    state.counters["allocated_bytes"] = static_cast<double>(allocatedPerLoad);
    // The last load is still in place here, so the difference from the emptied baseline is what
    // the tables keep.
    state.counters["retained_bytes"] = static_cast<double>(gLiveBytes - liveBefore);
    state.counters["rss_delta_bytes"] = static_cast<double>(residentBytes() - rssBefore);
    state.counters["records"] = kTables * kRecords;
    state.counters["integers"] = static_cast<double>(tables.getIntegerPoolSize());
    state.counters["points"] = static_cast<double>(tables.getPointPoolSize());
    state.counters["texts"] = static_cast<double>(tables.getTextPoolSize());
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMillisecond);

// 1,000 lookups spread over the tables: integers, texts, points and links in turn.
void BM_TypedLookups(benchmark::State& state)
{
    prepareFile();
    cc::EditorDataManager& tables = cc::EditorDataManager::getInstance();
    // Tables left by BM_LoadGameData are reused; when this benchmark runs alone, it loads them
    // itself.
    if (tables.getTableCount() != kTables && !tables.initGameDataWithFile("gamedata.bin")) {
        state.SkipWithError("gamedata.bin did not load");
        return;
    }
    for (auto _ : state) {
        int64_t sum = 0;
        uint32_t seed = 12345;
        for (int n = 0; n < 1000; ++n) {
            // The fixed seed makes each iteration repeat the same lookups, and unsigned arithmetic
            // wraps without undefined behaviour.
            seed = seed * 1664525u + 1013904223u;
            const int t = static_cast<int>(seed % kTables);
            const int r = static_cast<int>((seed >> 8) % kRecords);
            switch (n % 4) {
            // The field numbers must match kKinds: field 0 is text, 1 an int32 and 2 a point.
            case 0: sum += tables.getValue<int>(t, r, 1); break;
            case 1: sum += static_cast<int64_t>(tables.getString(t, r, 0).size()); break;
            case 2: sum += tables.getVector<int>(t, r, 2)[0]; break;
            default: sum += tables.getLinkDataIndex(t, r, 0); break;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TypedLookups);

} // namespace
