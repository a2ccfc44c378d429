// The board's background-effect flags (the rest of Board is in Board.cpp).
#include "game/board/Board.h"

#include "game/board/BoxSprite.h"
#include "game/board/PlayEffectLogic.h"

namespace {

// The cell's entry in the row-major arrays; kCellCount outside the board.
std::size_t cellIndex(const Board& board, int row, int col)
{
    // The distance from the first cell is the entry, so row 2, column 3 gives 21; outside the
    // board the result 81 fails the callers' index < kCellCount test.
    const CellInfo* cell = board.getCellInfo(row, col);
    return cell ? static_cast<std::size_t>(cell - board.cells().data()) : Board::kCellCount;
}

} // namespace

bool Board::isCanShowBgEffect(int row, int col) const
{
    const CellInfo* cell = getCellInfo(row, col);
    return cell && cell->isMovable();
}

bool Board::getBgEffectFlag(int row, int col) const
{
    const std::size_t index = cellIndex(*this, row, col);
    return index < kCellCount && _bgEffectFlags[index];
}

void Board::setBgEffectFlag(int row, int col, bool showing)
{
    const std::size_t index = cellIndex(*this, row, col);
    if (index < kCellCount) _bgEffectFlags[index] = showing;
}

void Board::RandColorTypeFlash()
{
    std::vector<SparklePiece> pieces;
    pieces.reserve(candies().size());
    // Pairs each element piece with its type at this moment; floors and covers take no part.
    for (const auto& piece : candies())
        pieces.push_back({piece.get(), piece->type});
    showColorTypeFlash(pieces);
}

void Board::RandColorFlash(BoxSprite* piece, int chance)
{
    // Only a null piece is stopped here, before its type is read; the chance is passed on
    // unchecked.
    if (piece)
        showColorFlash(piece, piece->type, chance);
}
