#pragma once

#include "game/board/CellInfo.h"
#include "game/board/IBoardView.h"

#include <array>

// The cell-to-cell questions of the refill: in which direction one cell lies from another,
// and whether a falling piece may pass between two cells past the sticks; plus the timing
// of a fall and the landing bounce by flow direction.
namespace FillRules {

// A fall waits this long before its first cell when the piece starts from rest and does
// not pass a portal.
constexpr float kFirstRunDelay = 0.05f;
// Every cell of a fall, straight or diagonal, takes this long.
constexpr float kCellMoveTime = 0.08f;

// Directions between two cells, as getCellDirection reports them.
enum CellDirection : int {
    Down = 0,
    Up = 1,
    Right = 2,
    Left = 3,
    UpRight = 4,
    DownLeft = 5,
    DownRight = 6,
    UpLeft = 7,
};

// Where (r2, c2) lies seen from (r1, c1): 0 down, 1 up (same column), 2 right, 3 left
// (same row), 4 up-right, 5 down-left, 6 down-right, 7 up-left; equal cells give 0. Two
// cells of one row give 2 or 3 in every row, the bottom row included.
int getCellDirection(int r1, int c1, int r2, int c2);

// Whether a falling piece may pass from `from` into `to`: both cells exist and can hold a
// moving piece (CellInfo::isMovable), and no stick closes the way. A straight move needs
// the leaving side of `from` and the entering side of `to` open; a diagonal move needs one
// of its two routes round the corner (first vertically, or first horizontally) to cross
// only open boundaries, a boundary being closed when either cell beside it has a stick on
// it. Both cells are cells of `board`, which gives the cells a diagonal route passes
// through. Equal cells are tested as a move down.
bool c1CanToC2(const IBoardView& board, const CellInfo* from, const CellInfo* to);

// One move of the landing bounce: an offset from the cell centre reached in `duration` s.
struct BounceMove {
    float dx = 0;
    float dy = 0;
    float duration = 0;
};

// The landing bounce of a piece on a cell with this flow direction: four moves against the
// direction of travel (6 units out, back, 3 units out, back). Empty (all zero, `bounces`
// false) for a cell without a flow direction 201-204.
struct LandingBounce {
    bool bounces = false;
    std::array<BounceMove, 4> moves{};
};
LandingBounce landingBounce(int flowDirection);

// Whether a straight move across one shared side is open: `fromSide` of `from` and the
// opposite side of `to` carry no stick.
bool isSideOpen(const CellInfo& from, Location fromSide, const CellInfo& to);

} // namespace FillRules
