#pragma once

#include "game/board/BoardGrid.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// A board drawn as text, one string per row, the top row first: the last string is row
// 0, the first is row (count - 1). Cells are separated by spaces; each is "." for an
// empty cell, "#" for a hole, or "piece[/floor[/cover]]" in ids ("3", "0/40", "2/0/110"),
// as BoardGrid::dump prints them. Rows and columns not drawn stay empty plain cells.
inline BoardGrid boardFromPicture(const std::vector<std::string>& rows)
{
    BoardGrid board;
    const int count = static_cast<int>(rows.size());
    for (int i = 0; i < count && i < BoardGrid::kRows; ++i) {
        const int row = count - 1 - i;
        std::istringstream in(rows[static_cast<std::size_t>(i)]);
        std::string token;
        for (int col = 0; col < BoardGrid::kCols && in >> token; ++col) {
            if (token == ".") continue;
            if (token == "#") {
                board.setHole(row, col);
                continue;
            }
            int ids[3] = {0, 0, 0};
            std::istringstream parts(token);
            std::string part;
            for (int k = 0; k < 3 && std::getline(parts, part, '/'); ++k) ids[k] = std::atoi(part.c_str());
            if (ids[0]) board.setPiece(row, col, ids[0]);
            if (ids[1]) board.setFloor(row, col, ids[1]);
            if (ids[2]) board.setCover(row, col, ids[2]);
        }
    }
    return board;
}

} // namespace testsupport
