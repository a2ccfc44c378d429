#pragma once

#include "game/board/IBoardView.h"

#include <vector>

// Whether a swap of two neighbours would do anything, and whether the board holds a line,
// asked of a board view without moving a sprite. The move finder, the hint and the
// recolouring of colour balls use it; the swap itself is the board's.
namespace SwapCheck {

// Results of canSwapCandy above 0 are moves: 1 and 2 make a line (2 with the roles of
// the two pieces reversed), 3-12 start a combination of specials.
constexpr int kBlocked = -1;
constexpr int kStick = -2;
constexpr int kNoEffect = 0;

// Two idle pieces of the same colour on cells that take part in matches.
bool canMatching(const IBoardView& board, CellPos a, CellPos b);

// The match code of the piece at `p`: the matching pieces continuing its row in both
// directions (counted when at least 2) plus ten times those continuing its column (the
// same). 0 without a piece. When the code is not 0 and `matchList` is given, it is
// refilled: `p` first, then its row partners, then its column partners.
int getCanBeBrokenCandys(const IBoardView& board, CellPos p, std::vector<CellPos>* matchList = nullptr);

// The class of a proposed exchange of the pieces at `a` and `b` (a is where the finger
// started): -1 a piece missing or unable to move, -2 a stick between them, 3-12 a
// combination code, 1 a line through a at b's cell, 2 a line through b at a's cell, 0
// nothing. A line test refills `matchList` as getCanBeBrokenCandys does, on the board
// with the two exchanged.
int canSwapCandy(const IBoardView& board, CellPos a, CellPos b, std::vector<CellPos>* matchList = nullptr);

// Whether the piece at (row, col) completes a line of three or more in its row or column.
bool hasMatch(const IBoardView& board, int row, int col);
// Whether any coloured piece of the board does, cells in row-major order.
bool hasMatch(const IBoardView& board);

// The facing sides of two orthogonal neighbours carry a stick; false for any other pair.
bool isHaveNoExchangeStick(const IBoardView& board, CellPos a, CellPos b);

} // namespace SwapCheck
