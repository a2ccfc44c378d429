#pragma once

#include "game/board/CandyAndTargetID.h"
#include "game/board/CellInfo.h"

#include <vector>

// A cell of a board by row and column (0-8 each).
struct CellPos {
    int row = 0;
    int col = 0;

    constexpr bool operator==(const CellPos& o) const { return row == o.row && col == o.col; }
    constexpr bool operator!=(const CellPos& o) const { return !(*this == o); }
};

// The questions the piece rules ask of a board: its cells and what stands in each of its
// three layers. The board with its sprites answers them from its piece lists; tests
// answer them from a BoardGrid. Nothing here changes the board.
class IBoardView {
public:
    virtual ~IBoardView() = default;

    // The cell at (row, col), or null outside rows and columns 0-8.
    virtual const CellInfo* cellAt(int row, int col) const = 0;
    // The id of the piece standing in the cell's element layer, 0 when there is none.
    virtual CandyAndTargetID pieceAt(int row, int col) const = 0;
    // The state of that piece (0 idle ... 5 reserved, as on the piece sprite); 0 without one.
    virtual int pieceStateAt(int row, int col) const = 0;
    // The id of the floor sprite in the cell, 0 when there is none. A golden floor due
    // (bottomId 131) has no sprite.
    virtual CandyAndTargetID floorAt(int row, int col) const = 0;
    // The id of the cover or stick sprite over the cell, 0 when there is none.
    virtual CandyAndTargetID coverAt(int row, int col) const = 0;
    // How many path runs the piece has started since it last came to rest (0 without a
    // piece). Boards that never move pieces may leave it at 0.
    virtual int piecePathCountAt(int /*row*/, int /*col*/) const { return 0; }

    bool hasPiece(int row, int col) const { return pieceAt(row, col) != 0; }
    const CellInfo* cellAt(CellPos p) const { return cellAt(p.row, p.col); }
    CandyAndTargetID pieceAt(CellPos p) const { return pieceAt(p.row, p.col); }
};

// Visits the 81 cells in row-major order (row 0 first, columns 0-8 within a row) until
// `visit(CellPos)` returns true.
template <typename Visit>
void forEachCellRowMajor(Visit&& visit)
{
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            if (visit(CellPos{row, col})) return;
}

// The cells whose piece satisfies `test(id)`, in row-major order.
template <typename Test>
std::vector<CellPos> findPieces(const IBoardView& board, Test&& test)
{
    std::vector<CellPos> out;
    forEachCellRowMajor([&](CellPos p) {
        const CandyAndTargetID id = board.pieceAt(p);
        if (id != 0 && test(id)) out.push_back(p);
        return false;
    });
    return out;
}
