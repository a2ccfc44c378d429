// Random boards (pieces, states, covers, floors and holes from the input bytes) through the
// swap classification, one match call and a special going off: every plan stays on the
// board and every call ends.
#include "game/board/BlastChain.h"
#include "game/board/MatchPlan.h"
#include "game/board/BlastAreas.h"
#include "game/board/SwapRules.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr CandyAndTargetID kPieces[] = {0, 1, 2, 3, 4, 5, 6, 12, 30, 50, 53, 61, 64, 70, 75, 80, 90, 92, 100, 191, 302, 410, 420, 424};
constexpr CandyAndTargetID kCovers[] = {0, 0, 0, 111, 113, 120, 200, 205, 212, 430};
constexpr CandyAndTargetID kFloors[] = {0, 0, 20, 40, 130, 131, 291, 2902};

template <std::size_t N>
CandyAndTargetID pick(const CandyAndTargetID (&table)[N], std::uint8_t byte)
{
    return table[byte % N];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Three bytes for each of 81 cells plus a tail of four: 247 bytes are needed, and any beyond
    // them are ignored.
    if (size < 81 * 3 + 4) return 0;
    BoardGrid board;
    for (int i = 0; i < 81; ++i) {
        const int row = i / 9;
        const int col = i % 9;
        const std::uint8_t a = data[i * 3];
        const std::uint8_t b = data[i * 3 + 1];
        const std::uint8_t c = data[i * 3 + 2];
        // Tested first, so a hole is given no piece, cover or floor, and its b and c go unused.
        if (a == 255) {
            board.setHole(row, col);
            continue;
        }
        // The last argument is nonzero only for some multiples of 11: b = 33 gives 3, while 34 and
        // 66 give 0.
        board.setPiece(row, col, pick(kPieces, a), b % 11 == 0 ? (b / 11) % 6 : 0);
        board.setCover(row, col, pick(kCovers, c));
        // The same byte also chose the cover, so the two are linked: c = 83 takes cover 111 (83 %
        // 10 = 3) and floor 131 (83 >> 4 = 5).
        board.cell(row, col)->bottomId = pick(kFloors, static_cast<std::uint8_t>(c >> 4));
    }
    const std::uint8_t* tail = data + 81 * 3;
    const CellPos a{tail[0] % 9, tail[1] % 9};
    // Bit 0 picks the neighbour: set means the next row, clear the next column. From row or column
    // 8 this can yield 9, just past the edge.
    const CellPos b{a.row + (tail[2] & 1), a.col + ((tail[2] & 1) ^ 1)};

    const SwapRules::SwapPlan swap = SwapRules::planSwap(board, a, b);
    MatchInput input;
    input.swap = {swap.first, swap.second};
    input.moved[tail[3] % 81] = true;
    const MatchPlan plan = planProcessBoard(board, input);
    for (const auto& pass : plan.passes)
        for (const GroupPlan& group : pass)
            for (const MemberRemoval& r : group.removals)
                if (!isOnBoard(r.cell)) std::abort();

    if (swap.startsCombination()) {
        // Runs on a copy, so that setOff further down does not start from what the combination
        // left.
        BoardGrid copy = board;
        const BlastAreas::CombinationPlan combination = BlastAreas::combination(copy, swap.result, b, a);
        (void)BlastChain::runCombination(copy, combination, 10, 0.5, [] { return CandyAndTargetID{3}; });
    }
    BoardGrid copy = board;
    const BlastChain::Result chain = BlastChain::setOff(copy, a, 10, -1, [] { return CandyAndTargetID{2}; });
    for (const BlastChain::Removal& r : chain.removals)
        if (!isOnBoard(r.cell)) std::abort();
    return 0;
}
