/*
 * Decides every walker's step on an unchanged board, then lands all steps as one batch. planTurn
 * asks decide for each walker and afterwards holds back those whose way is blocked by a walker
 * that stays; applyTurn carries out the result. A decision stores cells, not piece ids, so the
 * pieces on those cells must stay put between planning and landing. `direction` is the flow's:
 * walkers step against it, pushed pieces go along it.
 */
#include "game/board/WalkerRules.h"

#include "game/board/BoardGrid.h"
#include "game/board/ILevelContext.h"
#include "game/board/PieceKindRules.h"

#include <algorithm>

namespace WalkerRules {

namespace {

bool hasDirection(int direction)
{
    // A direction counts only if a step in it leaves the cell. The loops below depend on this,
    // since a step that goes nowhere would never reach the board's edge.
    return stepInFlow({0, 0}, direction) != CellPos{0, 0};
}

} // namespace

bool isMoveToTopEnable(const IBoardView& board, CellPos walker)
{
    const CellInfo* own = board.cellAt(walker);
    if (!own || !hasDirection(own->flowDirection)) return true;
    // Starts one cell ahead, so the walker's own cell is not tested. A blocked cell anywhere up to
    // the edge stops the walker, not just the next one.
    for (CellPos p = stepAgainstFlow(walker, own->flowDirection); isOnBoard(p);
         p = stepAgainstFlow(p, own->flowDirection)) {
        const CellInfo* cell = board.cellAt(p);
        if (cell->isHaveTop() || !cell->isMovable()) return false;
    }
    return true;
}

bool isBoundaryByEmptyCell(const IBoardView& board, const CellInfo& cell)
{
    if (!cell.flowFrom) return true;
    if (!hasDirection(cell.flowDirection)) return true;
    const CellPos start{cell.row, cell.col};
    for (CellPos p = stepAgainstFlow(start, cell.flowDirection); isOnBoard(p);
         p = stepAgainstFlow(p, cell.flowDirection)) {
        const CellInfo* c = board.cellAt(p);
        if (board.hasPiece(p.row, p.col) || board.floorAt(p.row, p.col) != 0 || c->isHaveTop()) return false;
    }
    return true;
}

CellPos pushTarget(const IBoardView& board, CellPos walkerCell, int direction)
{
    // With walkers at (4,4), (5,4) and (6,4) and flow towards higher rows, a piece pushed by the
    // first goes to (6,4), the last walker's own cell. With no follower it goes to the pushing
    // walker's old cell.
    CellPos last = walkerCell;
    if (!hasDirection(direction)) return last;
    for (CellPos p = stepInFlow(walkerCell, direction); isOnBoard(p) && CandyId::isWalker(board.pieceAt(p));
         p = stepInFlow(p, direction))
        last = p;
    return last;
}

Decision decide(const IBoardView& board, CellPos walker)
{
    // Starts as Wait, so each early return that sets no move leaves the walker standing.
    Decision d;
    d.from = walker;
    const CellInfo* own = board.cellAt(walker);
    if (!own) return d;
    d.direction = own->flowDirection;
    const CellInfo* next = own->flowFrom;
    if (!next) {
        d.move = Move::Fail;
        return d;
    }
    if (next->isHole) {
        d.move = isBoundaryByEmptyCell(board, *next) ? Move::Fail : Move::Wait;
        return d;
    }
    const CellPos nextPos{next->row, next->col};
    const CandyAndTargetID piece = board.pieceAt(nextPos);
    if (piece == 0 || !isMoveToTopEnable(board, walker) || !PieceKindRules::answersOf(piece).dropable
        || CandyId::isWoodenBlock(piece) || piece == CandyId::Rock)
        return d;
    d.move = Move::Walk;
    d.to = nextPos;
    // A walker ahead is not pushed, as it takes its own turn; planTurn turns this step into a wait
    // if that one stays.
    if (!CandyId::isWalker(piece)) {
        d.pushesPiece = true;
        d.pushTo = pushTarget(board, walker, d.direction);
    }
    return d;
}

std::vector<Decision> planTurn(const IBoardView& board)
{
    std::vector<Decision> out;
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            if (CandyId::isWalker(board.pieceAt(row, col))) out.push_back(decide(board, {row, col}));

    // A walker that stays put holds its cell: whoever walks into it waits too, and so on
    // back along the chain.
    for (bool changed = true; changed;) {
        // One pass may not be enough, because a follower can be listed before the walker ahead of
        // it. If A follows B, B follows C and C fails, pass one stops B and pass two stops A. It
        // ends because a Wait never becomes a Walk again.
        changed = false;
        for (Decision& d : out) {
            if (d.move != Move::Walk || d.pushesPiece) continue;
            const auto ahead = std::find_if(out.begin(), out.end(), [&d](const Decision& o) { return o.from == d.to; });
            if (ahead != out.end() && ahead->move != Move::Walk) {
                d.move = Move::Wait;
                changed = true;
            }
        }
    }
    return out;
}

void applyTurn(BoardGrid& board, const std::vector<Decision>& decisions, ILevelContext& level)
{
    struct Landing {
        CellPos to;
        CandyAndTargetID id;
    };
    std::vector<Landing> landings;
    for (const Decision& d : decisions) {
        if (d.move != Move::Walk) continue;
        // All ids are read before any cell is cleared, since one walker's target may be the next
        // one's start.
        landings.push_back({d.to, board.pieceAt(d.from)});
        if (d.pushesPiece) landings.push_back({d.pushTo, board.pieceAt(d.to)});
    }
    for (const Decision& d : decisions) {
        if (d.move != Move::Walk) continue;
        // Clearing everything before placing anything matters for chains: if A landed on B's old
        // cell first, clearing B's start would erase A.
        board.setPiece(d.from.row, d.from.col, 0);
        if (d.pushesPiece) board.setPiece(d.to.row, d.to.col, 0);
    }
    for (const Landing& l : landings) board.setPiece(l.to.row, l.to.col, l.id);
    // Every failing walker reports for itself, so two of them call loseLevel twice.
    for (const Decision& d : decisions)
        if (d.move == Move::Fail) showFail(level);
}

engine::Vec2 failMovePos(int direction)
{
    // Flow towards lower columns sends the walker towards higher ones, so x is +38. Flow towards
    // higher rows gives y -38, as y grows with the row number here.
    switch (direction) {
    case FlowDirection::TowardsLowerColumn: return {38.f, 0.f};
    case FlowDirection::TowardsHigherColumn: return {-38.f, 0.f};
    case FlowDirection::TowardsHigherRow: return {0.f, -38.f};
    case FlowDirection::TowardsLowerRow: return {0.f, 38.f};
    default: return {0.f, 0.f};
    }
}

void showFail(ILevelContext& level)
{
    level.loseLevel();
}

} // namespace WalkerRules
