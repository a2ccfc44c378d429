/*
 * Finds lines by walking outward from one cell, comparing each neighbour with that starting piece.
 * matchAt joins four such walks into a code and a member list, and both hasMatch forms rest on it.
 * Nothing is kept between calls.
 */
#include "game/board/MatchRules.h"

#include "game/board/PieceState.h"

namespace MatchRules {

namespace {

// The pieces matching `p`, walking from it one step at a time in (dRow, dCol).
void collectRun(const IBoardView& board, CellPos p, int dRow, int dCol, std::vector<CellPos>& out)
{
    for (CellPos next{p.row + dRow, p.col + dCol}; canMatching(board, p, next);
         next = {next.row + dRow, next.col + dCol})
        out.push_back(next);
}

} // namespace

bool canMatching(const IBoardView& board, CellPos a, CellPos b)
{
    const CellInfo* ca = board.cellAt(a);
    const CellInfo* cb = board.cellAt(b);
    if (ca == nullptr || cb == nullptr || !ca->isMatching() || !cb->isMatching()) return false;
    if (board.pieceStateAt(a.row, a.col) != PieceState::Idle || board.pieceStateAt(b.row, b.col) != PieceState::Idle)
        return false;
    // Without the zero test two colourless pieces would match, both giving 0.
    const int color = CandyId::colorOf(board.pieceAt(a));
    return color != 0 && color == CandyId::colorOf(board.pieceAt(b));
}

MatchRun matchAt(const IBoardView& board, CellPos p)
{
    MatchRun run;
    if (board.pieceAt(p) == 0) return run;
    std::vector<CellPos> row;
    collectRun(board, p, 0, -1, row);
    collectRun(board, p, 0, 1, row);
    std::vector<CellPos> column;
    collectRun(board, p, -1, 0, column);
    collectRun(board, p, 1, 0, column);
    // The piece itself is not in these lists, so two neighbours make a line of three. A shorter
    // run is cleared to keep it out of the members as well as the code.
    if (row.size() < 2) row.clear();
    if (column.size() < 2) column.clear();
    // Two in the row and three in the column give 32. Nine cells leave at most eight neighbours,
    // so the digits never mix.
    run.code = static_cast<int>(row.size()) + 10 * static_cast<int>(column.size());
    if (run.code == 0) return run;
    run.members.reserve(1 + row.size() + column.size());
    run.members.push_back(p);
    run.members.insert(run.members.end(), row.begin(), row.end());
    run.members.insert(run.members.end(), column.begin(), column.end());
    return run;
}

bool hasMatch(const IBoardView& board, CellPos p) { return matchAt(board, p).code != 0; }

bool hasMatch(const IBoardView& board)
{
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col)
            if (CandyId::colorOf(board.pieceAt(row, col)) != 0 && hasMatch(board, {row, col})) return true;
    return false;
}

} // namespace MatchRules
