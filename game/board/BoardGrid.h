#pragma once

#include "game/board/IBoardView.h"

#include <array>
#include <string>

// A board as plain data: 81 cells and, per cell, the id and state of its piece and the ids
// of its floor and cover sprites. It answers IBoardView for rules that need no scene graph,
// so a board position can be built, printed and compared in a few lines.
class BoardGrid : public IBoardView {
public:
    static constexpr int kRows = 9;
    static constexpr int kCols = 9;
    static constexpr int kCellCount = kRows * kCols;

    // A board of 81 plain cells with their row, column and board slot set and nothing on them.
    explicit BoardGrid(int boardIndex = 0);
    // A copy of any board view: its cells (links such as flowFrom keep pointing into the
    // original), pieces with their states, floors and covers.
    static BoardGrid copyOf(const IBoardView& board);

    const CellInfo* cellAt(int row, int col) const override;
    CandyAndTargetID pieceAt(int row, int col) const override;
    int pieceStateAt(int row, int col) const override;
    CandyAndTargetID floorAt(int row, int col) const override;
    CandyAndTargetID coverAt(int row, int col) const override;
    int piecePathCountAt(int row, int col) const override;
    using IBoardView::cellAt;
    using IBoardView::pieceAt;

    // The cell at (row, col), or null outside the board.
    CellInfo* cell(int row, int col);

    // Setters ignore cells outside the board. setPiece starts the piece at rest (path count 0). A floor or cover set here also writes the
    // cell's bottomId or topId, as the board's set-up does.
    void setPiece(int row, int col, CandyAndTargetID id, int state = 0);
    void setPieceState(int row, int col, int state);
    // The path runs of the piece since it came to rest; ignored on an empty cell.
    void setPiecePathCount(int row, int col, int pathCount);
    void setFloor(int row, int col, CandyAndTargetID id);
    void setCover(int row, int col, CandyAndTargetID id);
    void setHole(int row, int col);
    void setFlow(int row, int col, int flowDirection);
    // Moves the piece (with its state and path count) from one cell to another, leaving the first empty.
    void movePiece(CellPos from, CellPos to);

    // Links every cell's flowFrom from the flow directions (see linkFlowFrom).
    void linkFlows();

    // One line per row, row 8 first: each cell as "piece/floor/cover" ids, "#" for a hole.
    std::string dump() const;

private:
    struct Slot {
        CandyAndTargetID piece = 0;
        int state = 0;
        CandyAndTargetID floor = 0;
        CandyAndTargetID cover = 0;
        int pathCount = 0;
    };
    static int indexOf(int row, int col);

    std::array<CellInfo, kCellCount> _cells{};
    std::array<Slot, kCellCount> _slots{};
};

// Sets flowFrom on the 81 cells of a board (row-major): for every cell whose flow direction
// is 201-204, the neighbour in that direction, when it is on the board, records the cell as
// its flowFrom. Every other flowFrom is cleared first.
void linkFlowFrom(std::array<CellInfo, BoardGrid::kCellCount>& cells);

// The cell one step from `from` in a flow direction (201 column - 1, 202 column + 1,
// 203 row + 1, 204 row - 1); `from` itself for any other code.
CellPos stepInFlow(CellPos from, int flowDirection);
// The cell one step against a flow direction; `from` itself for any other code.
CellPos stepAgainstFlow(CellPos from, int flowDirection);
// Whether a cell position lies on a 9 x 9 board.
constexpr bool isOnBoard(CellPos p) { return p.row >= 0 && p.row < 9 && p.col >= 0 && p.col < 9; }
