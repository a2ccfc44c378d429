#pragma once

#include "game/board/BoardGrid.h"

#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// Small boards for the refill's tests, as text pictures with spawn cells, moving pieces and
// one flow direction for the whole board. A picture is lines of cells separated by
// spaces, the highest row first; it covers rows 0 to (lines - 1) and columns 0 to
// (cells per line - 1), and every cell outside it is a hole (so the row above a picture
// closes every column under it). A cell is:
//   "."   an empty cell          "#"  a hole
//   "12"  a piece of that id     "12*" the same piece, moving (state 4)
// and any of them but "#" may start with "S" for a spawn cell ("S." an empty spawn cell).
// Every cell of the board, holes included, gets the flow direction `flow`.
// The cells of a picture: one list of space-separated tokens per non-empty line, the
// highest row first.
inline std::vector<std::vector<std::string>> pictureCells(const std::string& picture)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(picture);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream cells(line);
        std::vector<std::string> row;
        for (std::string cell; cells >> cell;) row.push_back(cell);
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

inline BoardGrid flowBoardFromPicture(const std::string& picture, int flow = FlowDirection::TowardsLowerRow,
                                  int boardIndex = 0)
{
    const std::vector<std::vector<std::string>> rows = pictureCells(picture);
    BoardGrid grid(boardIndex);
    for (int row = 0; row < BoardGrid::kRows; ++row) {
        for (int col = 0; col < BoardGrid::kCols; ++col) {
            grid.setHole(row, col);
            grid.setFlow(row, col, flow);
        }
    }
    const int height = static_cast<int>(rows.size());
    for (int line = 0; line < height; ++line) {
        const int row = height - 1 - line;
        const auto& cells = rows[static_cast<std::size_t>(line)];
        for (int col = 0; col < static_cast<int>(cells.size()) && col < BoardGrid::kCols; ++col) {
            std::string token = cells[static_cast<std::size_t>(col)];
            if (token == "#") continue;
            CellInfo* cell = grid.cell(row, col);
            cell->isHole = false;
            if (!token.empty() && token[0] == 'S') {
                cell->isSpawn = true;
                token.erase(0, 1);
            }
            const bool moving = !token.empty() && token.back() == '*';
            if (moving) token.pop_back();
            if (token != "." && !token.empty()) grid.setPiece(row, col, std::stoi(token), moving ? 4 : 0);
        }
    }
    grid.linkFlows();
    return grid;
}

// The picture of rows 0 to height - 1 and columns 0 to width - 1 of a board, in the
// format flowBoardFromPicture reads (spawn marks and moving pieces included).
inline std::string flowPictureOf(const IBoardView& board, int height, int width)
{
    std::string out;
    for (int row = height - 1; row >= 0; --row) {
        for (int col = 0; col < width; ++col) {
            if (col > 0) out += ' ';
            const CellInfo* cell = board.cellAt(row, col);
            if (!cell || cell->isHole) {
                out += '#';
                continue;
            }
            if (cell->isSpawn) out += 'S';
            const CandyAndTargetID id = board.pieceAt(row, col);
            out += id == 0 ? "." : std::to_string(id);
            if (id != 0 && board.pieceStateAt(row, col) != 0) out += '*';
        }
        out += '\n';
    }
    return out;
}

} // namespace testsupport
