#pragma once

#include "game/board/BoardGrid.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// A board from a small picture, drawn as it shows on screen: the last line is row 0, the
// first token of a line column 0. Tokens are separated by spaces: "." for an empty cell,
// "#" for a hole, or "piece[/floor[/cover]]" in ids as BoardGrid::dump prints them ("3",
// "0/40" for an empty ice cell, "2/0/110" for a boxed piece). Cells the picture does not
// reach stay empty.
//
//   boardFromPicture({"1 2 .",
//                     "1 1/40 2"})  // row 1: 1 2 -, row 0: 1, 1 on ice, 2
inline BoardGrid boardFromPicture(const std::vector<std::string>& lines)
{
    BoardGrid board;
    const int rows = static_cast<int>(lines.size());
    for (int i = 0; i < rows && i < BoardGrid::kRows; ++i) {
        const int row = rows - 1 - i;
        std::istringstream tokens(lines[static_cast<std::size_t>(i)]);
        std::string token;
        for (int col = 0; col < BoardGrid::kCols && tokens >> token; ++col) {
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

// A board of 81 plain pieces with no line anywhere: colour 1 + (row + 2 x column) mod 5.
inline BoardGrid fullBoardWithoutLines()
{
    BoardGrid board;
    for (int row = 0; row < BoardGrid::kRows; ++row)
        for (int col = 0; col < BoardGrid::kCols; ++col) board.setPiece(row, col, 1 + (row + 2 * col) % 5);
    return board;
}

} // namespace testsupport
