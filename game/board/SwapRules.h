#pragma once

#include "game/board/IBoardView.h"

// Whether and how two neighbouring pieces may change places (Board::canBeSwaped,
// Board::checkSlideDirection, Board::isHaveNoExchangeStick, Board::canSwapCandy), asked of
// the pieces standing in two cells of a board.
namespace SwapRules {

// Answers of canBeSwaped.
struct SwapCheck {
    static constexpr int NotAllowed = 0;
    static constexpr int Allowed = 1;
    static constexpr int Stick = 2; // a stick closes the shared side: the piece only bumps
};

// Answers of canSwapCandy: what a swap of the pair would do.
struct SwapResult {
    static constexpr int Blocked = -1;        // a piece or its cell cannot move
    static constexpr int StickBetween = -2;
    static constexpr int NoLine = 0;          // the pieces go and come back
    static constexpr int FirstMakesLine = 1;  // the first piece, on the second's cell, makes a line
    static constexpr int SecondMakesLine = 2; // only the second, on the first's cell, does
    static constexpr int ColorBombOnColor = 3;
    static constexpr int ColorOnColorBomb = 4;
    static constexpr int LineAndLine = 5;
    static constexpr int LineAndBomb = 6;
    static constexpr int BombAndBomb = 7;
    static constexpr int ColorBombAndColorBomb = 8;
    static constexpr int ButterflyAndButterfly = 9;
    static constexpr int VerticalLineAndButterfly = 10;
    static constexpr int HorizontalLineAndButterfly = 11;
    static constexpr int BombAndButterfly = 12;

    // The results that start a combination of two specials instead of matching.
    static constexpr bool isCombination(int result) { return result >= ColorBombOnColor && result <= BombAndButterfly; }
    // The results that make a move.
    static constexpr bool isMove(int result) { return result >= FirstMakesLine && result <= BombAndButterfly; }
};

// 1 when the pieces of cells a and b may swap, 2 when a stick lies on the side one of
// them shares with the other, 0 when they are not orthogonal neighbours on the board, a
// cell has no piece, a piece cannot move or a cell holds its piece.
int canBeSwaped(const IBoardView& board, CellPos a, CellPos b);

// The side of a's cell facing b (a Location: 0 towards the higher row, 1 the lower row,
// 2 the lower column, 3 the higher column); -1 when they share neither row nor column.
int checkSlideDirection(CellPos a, CellPos b);

// Whether a stick closes the side a's cell shares with b's cell: a's side in the slide
// direction or b's opposite side. False when the two are not neighbours.
bool isHaveNoExchangeStick(const IBoardView& board, CellPos a, CellPos b);

// What swapping the piece of a (the one the finger started on) with that of b would do,
// as a SwapResult. Lines are looked for with the two pieces tentatively exchanged; the
// board itself is never changed.
int canSwapCandy(const IBoardView& board, CellPos a, CellPos b);

// What a slide of the finger from a's piece to b's does (Board::trySwapItem).
enum class SwapAction {
    Nothing,  // not a swappable pair
    Bump,     // a stick between: a plays its swap effect and bumps against the stick
    SwapBack, // no line: both play their swap effect, go and come back, the fail sound plays
    Swap,     // the pieces change places; kSwapDispatchDelay later the result is dispatched
};

constexpr double kSwapTime = 0.2;           // each way of a swap or a swap-and-return
constexpr double kSwapDispatchDelay = 0.2;  // the move is spent (or the combination starts) then

struct SwapPlan {
    SwapAction action = SwapAction::Nothing;
    int result = SwapResult::NoLine; // canSwapCandy's answer when it was asked
    int slideDirection = -1;         // Bump: the side a bumps against
    // The swap pair recorded: (a, b), or (b, a) when only b makes the line. Every slide
    // records it, whatever follows.
    CellPos first;
    CellPos second;
    // Swap: the move's flags are set (turn end pending, butterflies allowed, treasure
    // dropped cleared, piece score back to 10, one more swap counted).
    bool startsMove() const { return action == SwapAction::Swap; }
    // Swap: results 3-12 start a combination at the dispatch instead of waiting for lines.
    bool startsCombination() const { return action == SwapAction::Swap && SwapResult::isCombination(result); }
};

// The decision of a slide from a to b.
SwapPlan planSwap(const IBoardView& board, CellPos a, CellPos b);

} // namespace SwapRules
