/*
 * Finds the cells that ice, rock and infection can spread to, and lowers the collected count of
 * the goals a spread sets back. The searches read the board view and change nothing; rock and
 * infection share isTakeableColoredPiece, while ice has its own test. No search touches the goals,
 * so un-collecting is a separate call.
 */
#include "game/board/SpreadRules.h"

#include "game/board/ILevelContext.h"
#include "game/board/NeighbourDamage.h"
#include "game/board/PieceKindRules.h"

#include <algorithm>

namespace SpreadRules {

bool isTakeableColoredPiece(const IBoardView& board, CellPos cell)
{
    const CellInfo* info = board.cellAt(cell);
    if (!info || CandyId::colorOf(board.pieceAt(cell)) == 0) return false;
    return info->topId == 0 || CandyId::isStick(info->topId);
}

std::optional<CellPos> iceSpreadCell(const IBoardView& board, CellPos ice)
{
    for (const CellPos& n : orthogonalNeighbours(ice)) {
        const CellInfo* info = board.cellAt(n);
        // Any floor sprite rules the neighbour out, so ice does not spread onto a cell that is
        // already iced.
        if (!info || info->isHole || board.floorAt(n.row, n.col) != 0) continue;
        const CandyAndTargetID piece = board.pieceAt(n);
        if (piece != 0 && PieceKindRules::answersOf(piece).movable) return n;
    }
    return std::nullopt;
}

std::optional<CellPos> rockSpreadCell(const IBoardView& board, CellPos rock)
{
    for (const CellPos& n : orthogonalNeighbours(rock))
        if (isTakeableColoredPiece(board, n)) return n;
    return std::nullopt;
}

std::vector<CellPos> infectionCandidates(const IBoardView& board, CellPos source)
{
    std::vector<CellPos> out;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            const CellPos n{source.row + dr, source.col + dc};
            if ((dr != 0 || dc != 0) && isTakeableColoredPiece(board, n)) out.push_back(n);
        }
    return out;
}

bool uncollectSpreadGoal(std::vector<LevelTarget>& targets, CandyAndTargetID id)
{
    bool any = false;
    for (LevelTarget& t : targets) {
        if (t.id != id) continue;
        // Capping at needed first makes the loss show on an overfilled goal: needed 10 and
        // collected 12 give 9, not 11.
        t.collected = std::min(t.needed, t.collected) - 1;
        any = true;
    }
    return any;
}

void uncollectSpreadGoal(ILevelContext& level, CandyAndTargetID id)
{
    // The display is refreshed even when no goal had the id.
    uncollectSpreadGoal(level.targets(), id);
    level.updateTargetInfo();
}

} // namespace SpreadRules
