/*
 * Rebuilds the butterfly's target lists from the board and draws one cell from them.
 * collecTargetsData empties the chain and makes three or four passes over the cells that hold a
 * piece and have no charge cover, so one cell can stand in several lists; choose then takes the
 * highest-priority list with an unlocked cell. The lists describe the board as it was at that
 * call, whereas the caller's locks carry over between calls.
 */
#include "game/board/ButterflyTargets.h"

#include "game/board/BoardGrid.h"

namespace ButterflyTargets {

namespace {

using List = ButterflyTargetChain::List;

bool underChargeCover(const CellInfo& cell) { return cell.topId == CandyId::ChargeCover; }

// The cells a treasure will pass on its way out, following its cell's flow direction:
// what stands there is in the way of the treasure goal.
void addTreasurePath(const IBoardView& board, CellPos treasure, IButterflyTargetVec& targetList)
{
    const int dir = board.cellAt(treasure)->flowDirection;
    // The direction of the treasure's own cell is used all the way, whatever the flow of the cells
    // passed. A step that stays in place ends the walk, here and below.
    for (CellPos p = stepInFlow(treasure, dir); p != treasure && isOnBoard(p);) {
        const CellInfo* cell = board.cellAt(p);
        const CandyAndTargetID piece = board.pieceAt(p);
        if (!underChargeCover(*cell) && !CandyId::isColorBomb(piece)) {
            if (cell->isTreasureExit) {
                if (piece || cell->isHaveTop()) targetList.addItem(p);
                return;
            }
            // A cell with both a piece and a cover goes in twice and so weighs double in the draw;
            // the exit above goes in once at most.
            if (piece) targetList.addItem(p);
            if (cell->isHaveTop()) targetList.addItem(p);
        }
        const CellPos next = stepInFlow(p, dir);
        if (next == p) return;
        p = next;
    }
}

bool isWantedFloor(CandyAndTargetID bottom, CandyAndTargetID wanted)
{
    if (bottom == wanted) return true;
    // Any floor board 20-22 serves goal 20 and any wooden block 10-13 serves goal 10; other floors
    // need an exact match.
    if (CandyId::isFloorBoard(bottom) && wanted == CandyId::FloorBoardLast) return true;
    return CandyId::isWoodenBlock(bottom) && wanted == CandyId::WoodenBlockLast;
}

} // namespace

bool isAllowFindType(CandyAndTargetID id)
{
    return !CandyId::isButterfly(id) && id != CandyId::Treasure && id != CandyId::ColorBomb
           && id != CandyId::InfectionSource;
}

CandyAndTargetID wantedTarget(const std::vector<LevelTarget>& targets)
{
    for (const LevelTarget& t : targets)
        if (t.id != CandyId::ScoreTarget && t.collected < t.needed) return t.id;
    return 0;
}

void collecTargetsData(const IBoardView& board, const std::vector<LevelTarget>& targets, bool withGoldenSpread,
                       ButterflyTargetChain& chain)
{
    chain.clear();
    const CandyAndTargetID wanted = wantedTarget(targets);
    IButterflyTargetVec& targetList = chain.list(List::LevelTarget);

    // Cells in row-major order; each pass looks at the cells that hold a piece.
    const auto forEachPiece = [&board](auto&& visit) {
        forEachCellRowMajor([&](CellPos p) {
            const CellInfo* cell = board.cellAt(p);
            const CandyAndTargetID piece = board.pieceAt(p);
            if (cell && piece && !underChargeCover(*cell)) visit(p, *cell, piece);
            return false;
        });
    };

    forEachPiece([&](CellPos p, const CellInfo&, CandyAndTargetID piece) {
        if (CandyId::isColorBomb(piece) || piece == CandyId::InfectionSource || CandyId::isButterfly(piece)) return;
        if (piece == CandyId::Treasure) {
            if (wanted == CandyId::Treasure) addTreasurePath(board, p, targetList);
            return;
        }
        // The goal is tested first, so a wanted line special lands in LevelTarget and not in
        // Specials, the lowest list.
        if (wanted != 0 && piece == wanted) targetList.addItem(p);
        else if (CandyId::isLine(piece) || CandyId::isBomb(piece)) chain.list(List::Specials).addItem(p);
        else chain.list(List::OtherPieces).addItem(p);
    });

    forEachPiece([&](CellPos p, const CellInfo& cell, CandyAndTargetID piece) {
        if (!isAllowFindType(piece) || !cell.isHaveTop()) return;
        if (wanted != 0 && cell.topId == wanted) targetList.addItem(p);
        else if (cell.topId < 200) chain.list(List::Covers).addItem(p);
    });

    forEachPiece([&](CellPos p, const CellInfo& cell, CandyAndTargetID piece) {
        // Looser than isAllowFindType: a floor under a treasure, a butterfly or an infection
        // source is still a target.
        if (CandyId::isColorBomb(piece) || cell.bottomId <= 0 || cell.bottomId == CandyId::GoldenFloor) return;
        if (wanted != 0 && isWantedFloor(cell.bottomId, wanted)) targetList.addItem(p);
        else chain.list(List::Floors).addItem(p);
    });

    if (!withGoldenSpread) return;
    forEachPiece([&](CellPos p, const CellInfo& cell, CandyAndTargetID piece) {
        if (!isAllowFindType(piece) || cell.bottomId == CandyId::GoldenFloor) return;
        // These two lists head the chain, so with golden spread the goal list waits until each
        // cell in them is locked. A stick counts as uncovered: topId 205 is not below 200.
        const bool covered = cell.isHaveTop() && cell.topId < 200;
        chain.list(covered ? List::CoveredPieces : List::UncoveredPieces).addItem(p);
    });
}

std::optional<CellPos> findTarget(const IBoardView& board, const std::vector<LevelTarget>& targets,
                                  bool withGoldenSpread, ButterflyTargetChain& chain, ButterflyLocks& locks)
{
    collecTargetsData(board, targets, withGoldenSpread, chain);
    return chain.choose(locks);
}

} // namespace ButterflyTargets
