// Reading a six-board level record from memory (all cells in use, spawns along the top
// rows, a portal between each pair of boards), and the drop choice from its pool.
#include "game/board/Level.h"
#include "game/board/RandomObject.h"

#include "qenCore/data/InputStream.h"

#include "engine/base/AutoreleasePool.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// Writes the low 16 bits, high byte first. Negative values come out in two's complement, so -1
// becomes FF FF.
void put16(std::vector<unsigned char>& out, int value)
{
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
    out.push_back(static_cast<unsigned char>(value & 0xFF));
}

// High half first, so 20000 (0x4E20) becomes 00 00 4E 20. A half that turns negative in the cast
// keeps its bits, since put16 masks each byte.
void put32(std::vector<unsigned char>& out, int32_t value)
{
    put16(out, static_cast<int16_t>(value >> 16));
    put16(out, static_cast<int16_t>(value & 0xFFFF));
}

std::vector<unsigned char> sixBoardLevel()
{
    std::vector<unsigned char> out;
    for (int value : {0, 0, 5, 77, 30}) put16(out, value);
    for (int32_t star : {2000, 6000, 12000}) put32(out, star);
    put16(out, 3);
    for (int32_t value : {1, 40, 10, 20000, 40, 30}) put32(out, value);
    // Six pairs follow: the five from the loop and the 90 after it. Adding or removing a pair
    // means changing this number too.
    put16(out, 6);
    for (int color = 1; color <= 5; ++color) {
        put16(out, color);
        put16(out, 20);
    }
    put16(out, 90);
    put16(out, 2);
    for (int value : {5, 2, 3}) put16(out, value);
    for (int slot = 0; slot < 6; ++slot) {
        put16(out, 1);
        put16(out, slot);
        // Each cell is five 16-bit values, 810 bytes per board. The divisors 7, 5 and 11 scatter
        // the extras so that they sometimes overlap: cell 0 has all three, cell 35 the first two.
        for (int cell = 0; cell < 81; ++cell)
            for (int value : {1, cell % 7 == 0 ? 90 : 0, cell % 5 == 0 ? 40 : 0, cell % 11 == 0 ? 120 : 0, 0})
                put16(out, value);
        // Must equal the number of column entries written by the loop below.
        put16(out, 9);
        for (int col = 0; col < 9; ++col) {
            put16(out, col);
            put16(out, 8);
        }
        put16(out, 1);
        put16(out, 4);
        put16(out, 0);
    }
    for (int slot = 0; slot < 6; ++slot) {
        put16(out, 1);
        // Six boards make five links, from each slot to the next. The last slot writes a 0 here
        // and no link values.
        put16(out, slot < 5 ? 1 : 0);
        if (slot < 5)
            for (int value : {slot, 4, 0, slot + 1, 4, 8}) put16(out, value);
    }
    return out;
}

void BM_ReadSixBoardLevel(benchmark::State& state)
{
    const std::vector<unsigned char> bytes = sixBoardLevel();
    for (auto _ : state) {
        // Each pass hands the stream its own copy of the record, so the copying is part of the
        // measured time.
        cc::InputStream in{std::vector<unsigned char>(bytes)};
        auto level = Level::read(1, in);
        benchmark::DoNotOptimize(level.get());
        // The level is let go before the pool is drained. No director frame runs in this loop, so
        // without the explicit clear autoreleased objects would pile up from pass to pass.
        level.reset();
        engine::AutoreleasePool::getInstance().clear();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadSixBoardLevel);

void BM_DropChoice(benchmark::State& state)
{
    const std::vector<unsigned char> bytes = sixBoardLevel();
    cc::InputStream in{std::vector<unsigned char>(bytes)};
    auto level = Level::read(1, in);
    if (!level) {
        state.SkipWithError("the level did not read");
        return;
    }
    RandomObject random;
    random.randSeed(level->seed);
    // The level is given the address of a local, which therefore has to stay alive through all the
    // draws below.
    level->setRandom(&random);
    for (auto _ : state) {
        // One iteration is one choice of each kind, so the reported time covers the pair.
        benchmark::DoNotOptimize(level->getDropBoxSpriteId());
        benchmark::DoNotOptimize(level->getRandNormalColorId());
    }
}
BENCHMARK(BM_DropChoice);

} // namespace
