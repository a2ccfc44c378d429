#include "game/board/Board.h"

Board* Board::create()
{
    auto* board = new Board();
    if (!board->init()) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

CellInfo* Board::getCellInfo(int row, int col)
{
    if (row < 0 || row >= kRows || col < 0 || col >= kCols) return nullptr;
    return &_cells[static_cast<std::size_t>(row * kCols + col)];
}

const CellInfo* Board::getCellInfo(int row, int col) const
{
    return const_cast<Board*>(this)->getCellInfo(row, col);
}
