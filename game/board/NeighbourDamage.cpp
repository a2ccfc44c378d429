/*
 * Works out what destroying one piece does around it and returns that as a description; the board
 * is only read here. neighbourDamage walks the orthogonalNeighbours list twice, first for pieces
 * and then for covers, and decides the cell's own floor in between.
 */
#include "game/board/NeighbourDamage.h"

#include "game/board/PieceKindRules.h"

namespace {

bool isRemovedByNeighbour(CandyAndTargetID id)
{
    return CandyId::isWoodenBlock(id) || id == CandyId::Rock || id == CandyId::Shell || id == CandyId::AddMoves;
}

} // namespace

std::vector<CellPos> orthogonalNeighbours(CellPos cell)
{
    return {{cell.row + 1, cell.col}, {cell.row - 1, cell.col}, {cell.row, cell.col + 1}, {cell.row, cell.col - 1}};
}

NeighbourDamage neighbourDamage(const IBoardView& board, CellPos cell, bool matched)
{
    NeighbourDamage out;
    const std::vector<CellPos> around = orthogonalNeighbours(cell);
    for (const CellPos& n : around) {
        const CellInfo* info = board.cellAt(n);
        // Both lookups run before info is tested for null, so pieceAt, like coverAt in the later
        // loop, is also asked about positions off the board.
        const CandyAndTargetID piece = board.pieceAt(n);
        if (info && info->topId != CandyId::ChargeCover && isRemovedByNeighbour(piece)) out.removedPieces.push_back(n);
    }

    if (const CellInfo* own = board.cellAt(cell)) {
        CandyAndTargetID bottomId = own->bottomId;
        const CandyAndTargetID floor = board.floorAt(cell.row, cell.col);
        if (CandyId::isFloorBoard(floor)) {
            out.hitsFloorBoard = true;
            // Mirrors one layer lost: FloorBoardLast + 1 becomes FloorBoardLast, and
            // FloorBoardLast itself becomes 0. The golden floor test below sees this value, while
            // the ice test uses the floor as it was before the hit.
            bottomId = floor > CandyId::FloorBoardLast ? floor - 1 : 0;
        }
        out.laysGoldenFloor = bottomId == CandyId::GoldenFloorDue;
        out.hitsIce = floor == CandyId::Ice;
    }

    for (const CellPos& n : around) {
        const CandyAndTargetID cover = board.coverAt(n.row, n.col);
        if (CandyId::isBoxCover(cover)) out.hitBoxCovers.push_back(n);
        else if (cover == CandyId::ChargeCover && matched) out.hitChargeCovers.push_back(n);
    }
    return out;
}
