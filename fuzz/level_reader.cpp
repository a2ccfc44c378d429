// Random bytes for the level reader. An even first byte hands the rest over as the file;
// an odd one builds a well-formed level record from the rest (counts that fit, values
// from the bytes), so the reader's later blocks, the portals and the drop choices are
// reached too, then lets the bytes damage one value of it.
#include "fuzz/FuzzBytes.h"
#include "game/board/Level.h"
#include "game/board/RandomObject.h"

#include "qenCore/data/InputStream.h"

#include "engine/base/AutoreleasePool.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using fuzzbytes::ByteSource;
using fuzzbytes::put16;
using fuzzbytes::put32;

// Picks ids around the ranges the game knows.
int16_t someId(ByteSource& src)
{
    static const int16_t kIds[] = {-1, 0, 1, 3, 6, 13, 22, 30, 40, 52, 62, 72, 80, 90, 92, 100, 113,
                                   120, 130, 131, 192, 205, 214, 280, 290, 2901, 302, 410, 423, 430};
    return src.byte() % 4 == 0 ? src.int16() : kIds[src.small(sizeof kIds / sizeof kIds[0])];
}

std::vector<unsigned char> buildLevel(ByteSource& src)
{
    std::vector<unsigned char> out;
    for (int i = 0; i < 5; ++i) put16(out, src.int16());
    for (int i = 0; i < 3; ++i) put32(out, src.int16());
    const int targets = src.small(6);
    put16(out, targets);
    for (int i = 0; i < targets; ++i) {
        put32(out, someId(src));
        put32(out, src.small(100));
    }
    const int drops = src.small(8);
    put16(out, drops);
    for (int i = 0; i < drops; ++i) {
        put16(out, someId(src));
        put16(out, src.byte() % 8 == 0 ? src.int16() : src.small(60));
    }
    for (int i = 0; i < 3; ++i) put16(out, src.small(8) - 1);
    for (int slot = 0; slot < Level::kBoardSlots; ++slot) {
        const bool present = src.small(3) != 0;
        put16(out, present);
        if (!present) continue;
        put16(out, src.small(7));
        for (int cell = 0; cell < 81; ++cell) {
            put16(out, src.small(5) != 0);
            for (int field = 0; field < 4; ++field) put16(out, src.small(3) == 0 ? someId(src) : 0);
        }
        for (int list = 0; list < 2; ++list) {
            const int n = src.small(12);
            put16(out, n);
            for (int i = 0; i < n; ++i) {
                put16(out, src.small(11) - 1);
                put16(out, src.small(11) - 1);
            }
        }
    }
    for (int slot = 0; slot < Level::kBoardSlots; ++slot) {
        const bool flagged = src.small(2) != 0;
        put16(out, flagged);
        if (!flagged) continue;
        const int n = src.small(5);
        put16(out, n);
        for (int i = 0; i < n; ++i) {
            for (int end = 0; end < 2; ++end) {
                put16(out, src.small(8) - 1);
                put16(out, src.small(11) - 1);
                put16(out, src.small(11) - 1);
            }
        }
    }
    fuzzbytes::damage(src, out);
    return out;
}

// Uses what a level offers the game; anything inconsistent stops the fuzzer.
void exercise(Level& level)
{
    for (int position = 0; position < Level::kBoardSlots; ++position) {
        Board* board = level.getBoardAtPosition(position);
        if (!board) continue;
        for (const CellInfo& cell : board->cells()) {
            if (cell.portalTo && !cell.portalTo->portalFrom) abort();
            (void)cell.isMovable();
            (void)cell.isHaveStick(Location::TopLeft);
        }
    }
    if (level.dropPool.size() < Level::kMinDropPoolSize || level.dropPool.size() > Level::kMaxDropPoolSize) abort();
    RandomObject random;
    random.randSeed(level.seed);
    level.setRandom(&random);
    srand48(level.seed);
    for (int i = 0; i < 8; ++i) {
        const int color = level.getRandNormalColorId();
        if (color < 1 || color > 6) abort();
        (void)level.getDropBoxSpriteId();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    ByteSource src(data + 1, size - 1);
    std::vector<unsigned char> file = (data[0] & 1) ? buildLevel(src) : std::vector<unsigned char>(data + 1, data + size);
    cc::InputStream in{std::move(file)};
    if (auto level = Level::read(1, in, [](int n) { return n % 2 == 1; })) exercise(*level);
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
