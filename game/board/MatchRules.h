#pragma once

#include "game/board/IBoardView.h"

#include <vector>

// Which pieces of a board form lines: the questions the swap check, the match pass and
// the no-move check all ask. A line is three or more idle pieces of one colour in a row or
// a column, on cells where pieces take part in matches.
namespace MatchRules {

// The line(s) through one piece (Board::getCanBeBrokenCandys).
struct MatchRun {
    // The match code: the pieces continuing the piece's row in both directions (counted
    // only when there are at least 2), plus ten times those continuing its column (the same).
    int code = 0;
    // The match list: the piece itself, then its row run, then its column run; each run
    // lists the lower side first (lower column or row), each side outward from the piece.
    // Empty when the code is 0.
    std::vector<CellPos> members;

    // The group size the match pass compares: row count plus column count.
    int size() const { return code / 10 + code % 10; }
    int rowCount() const { return code % 10; }
    int columnCount() const { return code / 10; }
};

// Whether the pieces of two cells match: both cells on the board and taking part in
// matches, both pieces idle and of the same (non-zero) colour.
bool canMatching(const IBoardView& board, CellPos a, CellPos b);

// The match code and list of the piece at `p`; code 0 without a piece.
MatchRun matchAt(const IBoardView& board, CellPos p);

// Whether the piece at `p` completes a line of three or more in its row or column.
bool hasMatch(const IBoardView& board, CellPos p);
// Whether any coloured piece of the board does, cells scanned in row-major order.
bool hasMatch(const IBoardView& board);

} // namespace MatchRules
