/*
 * Decides what a slide between two cells does and returns it as a SwapPlan, leaving the board as
 * it was. planSwap first asks canBeSwaped whether the pair may swap at all; a stick ends in a
 * bump, and an allowed pair goes on to canSwapCandy. That one checks combinations of specials
 * before lines, which it looks for through an ExchangedView with MatchRules.
 */
#include "game/board/SwapRules.h"

#include "game/board/BoardGrid.h"
#include "game/board/MatchRules.h"
#include "game/board/PieceKindRules.h"

#include <cstdlib>
#include <utility>

namespace SwapRules {

namespace {

// A board with the pieces of two cells exchanged (ids and states), everything else as in
// the board it looks through.
class ExchangedView : public IBoardView {
public:
    // Keeps a reference to the board, so it is meant to live no longer than the call that builds
    // it.
    ExchangedView(const IBoardView& board, CellPos a, CellPos b) : _board(board), _a(a), _b(b) {}

    const CellInfo* cellAt(int row, int col) const override { return _board.cellAt(row, col); }
    CandyAndTargetID pieceAt(int row, int col) const override
    {
        const CellPos p = source({row, col});
        return _board.pieceAt(p.row, p.col);
    }
    int pieceStateAt(int row, int col) const override
    {
        const CellPos p = source({row, col});
        return _board.pieceStateAt(p.row, p.col);
    }
    CandyAndTargetID floorAt(int row, int col) const override { return _board.floorAt(row, col); }
    CandyAndTargetID coverAt(int row, int col) const override { return _board.coverAt(row, col); }

private:
    // Exchanges a and b and leaves other positions alone. Only pieces and their states go through
    // it; cells, floors and covers are read at the position asked for.
    CellPos source(CellPos p) const { return p == _a ? _b : p == _b ? _a : p; }

    const IBoardView& _board;
    CellPos _a;
    CellPos _b;
};

// A row and column distance adding up to 1 excludes diagonals and also a cell paired with itself.
bool areNeighbours(CellPos a, CellPos b) { return std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1; }

int oppositeSide(int side)
{
    switch (side) {
    case 0: return 1;
    case 1: return 0;
    case 2: return 3;
    default: return 2;
    }
}

// A piece that exists and can move, on a cell that lets it move.
bool canMove(const IBoardView& board, CellPos p)
{
    const CellInfo* cell = board.cellAt(p);
    const CandyAndTargetID id = board.pieceAt(p);
    return cell != nullptr && id != 0 && PieceKindRules::answersOf(id).movable && cell->isMovable();
}

} // namespace

int canBeSwaped(const IBoardView& board, CellPos a, CellPos b)
{
    // Positions are checked before any cell or piece is read.
    if (!isOnBoard(a) || !isOnBoard(b) || !areNeighbours(a, b)) return SwapCheck::NotAllowed;
    if (!canMove(board, a) || !canMove(board, b)) return SwapCheck::NotAllowed;
    // The stick is asked about last, so a pair with an immovable piece is NotAllowed even when a
    // stick lies between, and no bump follows.
    return isHaveNoExchangeStick(board, a, b) ? SwapCheck::Stick : SwapCheck::Allowed;
}

// Distance is not checked, so the answer names a shared side only for neighbours. From (2,3) to
// (2,4) it is 3, and from (2,3) to (3,3) it is 0.
int checkSlideDirection(CellPos a, CellPos b)
{
    if (a.row == b.row) return a.col < b.col ? 3 : 2;
    if (a.col == b.col) return a.row >= b.row ? 1 : 0;
    return -1;
}

bool isHaveNoExchangeStick(const IBoardView& board, CellPos a, CellPos b)
{
    if (!areNeighbours(a, b)) return false;
    const CellInfo* ca = board.cellAt(a);
    const CellInfo* cb = board.cellAt(b);
    if (ca == nullptr || cb == nullptr) return false;
    const int side = checkSlideDirection(a, b);
    // The stick may belong to either cell, so both facing sides are asked.
    return ca->isHaveStick(static_cast<Location>(side)) || cb->isHaveStick(static_cast<Location>(oppositeSide(side)));
}

int canSwapCandy(const IBoardView& board, CellPos a, CellPos b)
{
    // Repeats the movement and stick tests of canBeSwaped, so it also answers correctly when asked
    // directly about two neighbours.
    if (!canMove(board, a) || !canMove(board, b)) return SwapResult::Blocked;
    if (isHaveNoExchangeStick(board, a, b)) return SwapResult::StickBetween;

    using C = CandyId;
    const CandyAndTargetID x = board.pieceAt(a);
    const CandyAndTargetID y = board.pieceAt(b);
    // Tries both orders, because these pairs give one result whichever piece the finger started
    // on. The colour bomb tests are written out singly, as their result depends on it.
    const auto either = [&](bool (*first)(CandyAndTargetID), bool (*second)(CandyAndTargetID)) {
        return (first(x) && second(y)) || (second(x) && first(y));
    };
    if (C::isColorBomb(x) && C::colorOf(y) != 0) return SwapResult::ColorBombOnColor;
    if (C::isColorBomb(y) && C::colorOf(x) != 0) return SwapResult::ColorOnColorBomb;
    if (C::isLine(x) && C::isLine(y)) return SwapResult::LineAndLine;
    if (either(C::isLine, C::isBomb)) return SwapResult::LineAndBomb;
    if (C::isBomb(x) && C::isBomb(y)) return SwapResult::BombAndBomb;
    if (C::isColorBomb(x) && C::isColorBomb(y)) return SwapResult::ColorBombAndColorBomb;
    if (C::isButterfly(x) && C::isButterfly(y)) return SwapResult::ButterflyAndButterfly;
    if (either(C::isVerticalLine, C::isButterfly)) return SwapResult::VerticalLineAndButterfly;
    if (either(C::isHorizontalLine, C::isButterfly)) return SwapResult::HorizontalLineAndButterfly;
    if (either(C::isBomb, C::isButterfly)) return SwapResult::BombAndButterfly;

    const ExchangedView exchanged(board, a, b);
    // In the exchanged view b holds the piece from a. When both pieces make a line, this test wins
    // and the result is FirstMakesLine.
    if (MatchRules::matchAt(exchanged, b).code != 0) return SwapResult::FirstMakesLine;
    if (MatchRules::matchAt(exchanged, a).code != 0) return SwapResult::SecondMakesLine;
    return SwapResult::NoLine;
}

SwapPlan planSwap(const IBoardView& board, CellPos a, CellPos b)
{
    SwapPlan plan;
    // Recorded before any check, so plans that end in Nothing or Bump carry the pair too.
    plan.first = a;
    plan.second = b;
    const int check = canBeSwaped(board, a, b);
    if (check == SwapCheck::Stick) {
        plan.action = SwapAction::Bump;
        plan.slideDirection = checkSlideDirection(a, b);
        return plan;
    }
    if (check != SwapCheck::Allowed) return plan;
    plan.result = canSwapCandy(board, a, b);
    // Puts the piece that makes the line first: a slide from (2,3) to (2,4) where only b's piece
    // lines up records (2,4), then (2,3). The result stays SecondMakesLine.
    if (plan.result == SwapResult::SecondMakesLine) std::swap(plan.first, plan.second);
    // Blocked and StickBetween cannot reach this point, since canBeSwaped has ruled them out; what
    // is left for SwapBack is NoLine.
    plan.action = SwapResult::isMove(plan.result) ? SwapAction::Swap : SwapAction::SwapBack;
    return plan;
}

} // namespace SwapRules
