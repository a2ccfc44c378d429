#pragma once

#include "game/board/IBoardView.h"

#include "engine/math/Vec2.h"

#include <vector>

class BoardGrid;
class ILevelContext;

// The decisions of walkers (ElfBoxSprite) that need no sprite. A walker walks one cell
// per turn against the flow of the cells (into its cell's flowFrom), pushing the piece it
// meets back behind it; with nowhere left to go the level is lost.
namespace WalkerRules {

constexpr float kStepTime = 0.3f; // seconds per step, eased in with a sine curve

enum class Move {
    Walk, // to `to`; a pushed piece goes from `to` to `pushTo`
    Wait, // stays this turn
    Fail, // nowhere to go: moves half a cell on (failMovePos) and loses the level
};

struct Decision {
    CellPos from;
    Move move = Move::Wait;
    int direction = 0;  // the flow direction of the walker's cell at this run
    CellPos to;         // Walk: the next cell
    bool pushesPiece = false;
    CellPos pushTo;     // where the pushed piece goes
};

// The turn of the walker at `walker`.
Decision decide(const IBoardView& board, CellPos walker);

// The walkers of a board in row-major order, each with its decision on the board as it
// stands before any of them moves (the moves only land after their step time). A walker
// that would walk into the cell of a walker that does not walk this turn waits instead,
// so two walkers never end a turn on one cell.
std::vector<Decision> planTurn(const IBoardView& board);

// The board once every move of a turn has landed: walkers on their new cells, pushed
// pieces behind them, all moved side by side. A failing walker stays where it is (its
// half-cell move is only shown) and reports the loss to `level`.
void applyTurn(BoardGrid& board, const std::vector<Decision>& decisions, ILevelContext& level);

// From the walker's cell, against its cell's flow direction, to the board edge: false as
// soon as a cell has a top or is not movable. A cell without flow direction looks at no
// cell (true).
bool isMoveToTopEnable(const IBoardView& board, CellPos walker);

// For a hole in the walker's way: true (the walker fails) when the hole has no flowFrom,
// or when every cell from it against its own flow direction to the edge holds no piece,
// floor or top. A hole without flow direction looks at no cell.
bool isBoundaryByEmptyCell(const IBoardView& board, const CellInfo& cell);

// Where the pushed piece goes: from the walker's old cell, on in `direction` over the
// walkers that follow it; the last cell so reached.
CellPos pushTarget(const IBoardView& board, CellPos walkerCell, int direction);

// The offset of the failing walker's last move: half a cell against the flow.
engine::Vec2 failMovePos(int direction);

// The walker's creation cell, recorded once (initCreateCellData) and handed to the board
// when the walker is destroyed, so a new walker appears there.
struct CreateCell {
    int createRow = 0;
    int createCol = 0;
    bool hasCreateCell = false;

    void record(CellPos current)
    {
        if (hasCreateCell) return;
        createRow = current.row;
        createCol = current.col;
        hasCreateCell = true;
    }
};

// A failing walker's end, once its last move has landed: the level's one loss path.
void showFail(ILevelContext& level);

} // namespace WalkerRules
