/*
 * Holds a board as plain values, without scene nodes, and lets its pieces, floors, covers and flow
 * be read and changed. Two row-major arrays share one index: the cell data, and the slots with
 * piece, state, path count, floor and cover. Lookups by row and column go through indexOf, so a
 * position outside the board reads as null or 0 and a write there does nothing. After flow
 * directions change, linkFlows has to run to bring the flowFrom links up to date.
 */
#include "game/board/BoardGrid.h"

#include <cstddef>

BoardGrid::BoardGrid(int boardIndex)
{
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col)
            _cells[static_cast<std::size_t>(indexOf(row, col))].initCellInfo(boardIndex, row, col, false, 0, 0, 0, 0);
}

BoardGrid BoardGrid::copyOf(const IBoardView& board)
{
    BoardGrid grid;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col) {
            const std::size_t i = static_cast<std::size_t>(indexOf(row, col));
            // A cell the view does not have keeps its values from the grid's construction, while
            // its slot is still filled from the view.
            if (const CellInfo* cell = board.cellAt(row, col)) grid._cells[i] = *cell;
            grid._slots[i] = {board.pieceAt(row, col), board.pieceStateAt(row, col), board.floorAt(row, col),
                              board.coverAt(row, col)};
        }
    return grid;
}

int BoardGrid::indexOf(int row, int col)
{
    // The column needs its own test: column kCols of row 0 would otherwise give the index of row
    // 1, column 0.
    if (row < 0 || row >= kRows || col < 0 || col >= kCols) return -1;
    return row * kCols + col;
}

const CellInfo* BoardGrid::cellAt(int row, int col) const
{
    const int i = indexOf(row, col);
    return i < 0 ? nullptr : &_cells[static_cast<std::size_t>(i)];
}

CellInfo* BoardGrid::cell(int row, int col)
{
    const int i = indexOf(row, col);
    return i < 0 ? nullptr : &_cells[static_cast<std::size_t>(i)];
}

CandyAndTargetID BoardGrid::pieceAt(int row, int col) const
{
    const int i = indexOf(row, col);
    return i < 0 ? 0 : _slots[static_cast<std::size_t>(i)].piece;
}

int BoardGrid::pieceStateAt(int row, int col) const
{
    const int i = indexOf(row, col);
    return i < 0 ? 0 : _slots[static_cast<std::size_t>(i)].state;
}

int BoardGrid::piecePathCountAt(int row, int col) const
{
    const int i = indexOf(row, col);
    return i < 0 ? 0 : _slots[static_cast<std::size_t>(i)].pathCount;
}

CandyAndTargetID BoardGrid::floorAt(int row, int col) const
{
    const int i = indexOf(row, col);
    return i < 0 ? 0 : _slots[static_cast<std::size_t>(i)].floor;
}

CandyAndTargetID BoardGrid::coverAt(int row, int col) const
{
    const int i = indexOf(row, col);
    return i < 0 ? 0 : _slots[static_cast<std::size_t>(i)].cover;
}

void BoardGrid::setPiece(int row, int col, CandyAndTargetID id, int state)
{
    const int i = indexOf(row, col);
    if (i < 0) return;
    _slots[static_cast<std::size_t>(i)].piece = id;
    // An empty slot has state 0 whatever the caller passes; setPieceState keeps this rule by
    // refusing empty slots.
    _slots[static_cast<std::size_t>(i)].state = id == 0 ? 0 : state;
    _slots[static_cast<std::size_t>(i)].pathCount = 0;
}

void BoardGrid::setPieceState(int row, int col, int state)
{
    const int i = indexOf(row, col);
    if (i < 0 || _slots[static_cast<std::size_t>(i)].piece == 0) return;
    _slots[static_cast<std::size_t>(i)].state = state;
}

void BoardGrid::setPiecePathCount(int row, int col, int pathCount)
{
    const int i = indexOf(row, col);
    if (i < 0 || _slots[static_cast<std::size_t>(i)].piece == 0) return;
    _slots[static_cast<std::size_t>(i)].pathCount = pathCount;
}

void BoardGrid::setFloor(int row, int col, CandyAndTargetID id)
{
    const int i = indexOf(row, col);
    if (i < 0) return;
    _slots[static_cast<std::size_t>(i)].floor = id;
    // The id goes into both arrays, because floorAt reads the slot while dump reads the cell.
    _cells[static_cast<std::size_t>(i)].bottomId = id;
}

void BoardGrid::setCover(int row, int col, CandyAndTargetID id)
{
    const int i = indexOf(row, col);
    if (i < 0) return;
    _slots[static_cast<std::size_t>(i)].cover = id;
    _cells[static_cast<std::size_t>(i)].topId = id;
}

void BoardGrid::setHole(int row, int col)
{
    const int i = indexOf(row, col);
    if (i < 0) return;
    _cells[static_cast<std::size_t>(i)].isHole = true;
    _slots[static_cast<std::size_t>(i)] = Slot{};
}

void BoardGrid::setFlow(int row, int col, int flowDirection)
{
    if (CellInfo* c = cell(row, col)) c->flowDirection = flowDirection;
}

void BoardGrid::movePiece(CellPos from, CellPos to)
{
    const int a = indexOf(from.row, from.col);
    const int b = indexOf(to.row, to.col);
    // A move onto the same cell must stop here, since clearing the source below would erase the
    // piece.
    if (a < 0 || b < 0 || a == b) return;
    Slot& src = _slots[static_cast<std::size_t>(a)];
    Slot& dst = _slots[static_cast<std::size_t>(b)];
    // Floor and cover stay with their cells; a piece already at the destination is overwritten.
    dst.piece = src.piece;
    dst.state = src.state;
    dst.pathCount = src.pathCount;
    src.piece = 0;
    src.state = 0;
    src.pathCount = 0;
}

void BoardGrid::linkFlows()
{
    linkFlowFrom(_cells);
}

std::string BoardGrid::dump() const
{
    std::string out;
    // The highest row is written first, so row 0 is the last line. Piece 3 on floor 0 under cover
    // 7 prints as 3/0/7.
    for (int row = kRows - 1; row >= 0; --row) {
        for (int col = 0; col < kCols; ++col) {
            const std::size_t i = static_cast<std::size_t>(indexOf(row, col));
            if (col > 0) out += ' ';
            if (_cells[i].isHole) {
                out += '#';
                continue;
            }
            out += std::to_string(_slots[i].piece) + '/' + std::to_string(_cells[i].bottomId) + '/'
                   + std::to_string(_cells[i].topId);
        }
        out += '\n';
    }
    return out;
}

CellPos stepInFlow(CellPos from, int flowDirection)
{
    switch (flowDirection) {
    case FlowDirection::TowardsLowerColumn: return {from.row, from.col - 1};
    case FlowDirection::TowardsHigherColumn: return {from.row, from.col + 1};
    case FlowDirection::TowardsHigherRow: return {from.row + 1, from.col};
    case FlowDirection::TowardsLowerRow: return {from.row - 1, from.col};
    default: return from;
    }
}

CellPos stepAgainstFlow(CellPos from, int flowDirection)
{
    // Mirrors the forward step around the cell: from (4, 4) towards the higher row, ahead is (5,
    // 4), and 2 * 4 - 5 = 3 gives (3, 4). Without a direction the result is the cell itself.
    const CellPos ahead = stepInFlow(from, flowDirection);
    return {2 * from.row - ahead.row, 2 * from.col - ahead.col};
}

void linkFlowFrom(std::array<CellInfo, BoardGrid::kCellCount>& cells)
{
    for (CellInfo& c : cells) c.flowFrom = nullptr;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const CellPos here{static_cast<int>(i) / BoardGrid::kCols, static_cast<int>(i) % BoardGrid::kCols};
        const CellPos next = stepInFlow(here, cells[i].flowDirection);
        // A cell without a direction steps onto itself and must not become its own source; a flow
        // off the board has no entry to record it.
        if (next == here || !isOnBoard(next)) continue;
        // When two cells flow into one neighbour, the later in row-major order stays recorded. The
        // pointer leads into this same array, so it holds only while the array stays in place.
        cells[static_cast<std::size_t>(next.row * BoardGrid::kCols + next.col)].flowFrom = &cells[i];
    }
}
