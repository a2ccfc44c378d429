/*
 * Answers whether a piece can pass between two cells and how it bounces on landing. c1CanToC2
 * classifies the move with getCellDirection and tests each crossed boundary through isSideOpen;
 * higher rows count as up. Everything is computed from the arguments, with no state kept between
 * calls.
 */
#include "game/level/FillRules.h"

namespace FillRules {

namespace {

Location opposite(Location side)
{
    switch (side) {
    case Location::Top: return Location::Bottom;
    case Location::Bottom: return Location::Top;
    case Location::Left: return Location::Right;
    case Location::Right: return Location::Left;
    default: return side;
    }
}

} // namespace

int getCellDirection(int r1, int c1, int r2, int c2)
{
    if (c1 == c2) return r2 > r1 ? Up : Down;
    if (r1 == r2) return c2 > c1 ? Right : Left;
    if (r2 > r1) return c2 > c1 ? UpRight : UpLeft;
    return c2 > c1 ? DownRight : DownLeft;
}

bool isSideOpen(const CellInfo& from, Location fromSide, const CellInfo& to)
{
    // A stick may be stored on either of the two cells, so both sides of the boundary are checked.
    return !from.isHaveStick(fromSide) && !to.isHaveStick(opposite(fromSide));
}

bool c1CanToC2(const IBoardView& board, const CellInfo* from, const CellInfo* to)
{
    if (!from || !to || !from->isMovable() || !to->isMovable()) return false;
    const int direction = getCellDirection(from->row, from->col, to->row, to->col);
    const Location vertical = to->row > from->row ? Location::Top : Location::Bottom;
    const Location horizontal = to->col > from->col ? Location::Right : Location::Left;
    switch (direction) {
    case Down:
    case Up: return isSideOpen(*from, vertical, *to);
    case Right:
    case Left: return isSideOpen(*from, horizontal, *to);
    default: break;
    }
    // Round the corner: through the cell of `from`'s column in `to`'s row, or through the
    // cell of `from`'s row in `to`'s column.
    const CellInfo* viaRow = board.cellAt(to->row, from->col);
    const CellInfo* viaCol = board.cellAt(from->row, to->col);
    const bool verticalFirst =
        viaRow && isSideOpen(*from, vertical, *viaRow) && isSideOpen(*viaRow, horizontal, *to);
    const bool horizontalFirst =
        viaCol && isSideOpen(*from, horizontal, *viaCol) && isSideOpen(*viaCol, vertical, *to);
    return verticalFirst || horizontalFirst;
}

LandingBounce landingBounce(int flowDirection)
{
    // Against the direction of travel: (x, y) unit of the bounce.
    float ux = 0;
    float uy = 0;
    switch (flowDirection) {
    case FlowDirection::TowardsLowerColumn: ux = 1; break;
    case FlowDirection::TowardsHigherColumn: ux = -1; break;
    case FlowDirection::TowardsHigherRow: uy = -1; break;
    case FlowDirection::TowardsLowerRow: uy = 1; break;
    default: return {};
    }
    LandingBounce out;
    out.bounces = true;
    // For flow towards lower rows the offsets are (0,6), (0,0), (0,3), (0,0), 0.2 s in all. Ending
    // at zero leaves the piece centred.
    out.moves = {{{6 * ux, 6 * uy, 0.08f}, {0, 0, 0.08f}, {3 * ux, 3 * uy, 0.02f}, {0, 0, 0.02f}}};
    return out;
}

} // namespace FillRules
