#pragma once

#include "game/board/Board.h"
#include "game/board/BoxSprite.h"
#include "game/board/CellInfo.h"
#include "tests/support/BoardPicture.h"
#include "tests/support/FakePieceEffects.h"

#include <string>
#include <vector>

namespace testsupport {

// Puts the pieces of a board grid, or of a picture (as boardFromPicture reads it: last line row 0,
// "piece[/floor[/cover]]" ids, "#" for a hole) on a sprite board through the board's own
// factories, so each id gets the class of its kind, and writes the cell fields as the
// board's set-up does. Every id gets an element record in `effects` first. A floor id
// without a sprite (131, golden floor due) only sets the cell's bottomId.
inline void putPicture(Board& board, FakePieceEffects& effects, const BoardGrid& grid)
{
    const auto make = [&](BoxSprite* (Board::*factory)(CandyAndTargetID), CandyAndTargetID id, int row, int col) {
        if (!id) return;
        if (!effects.elementByType(id)) effects.addElement(id);
        if (BoxSprite* piece = (board.*factory)(id)) piece->setPos(row, col);
    };
    for (int row = 0; row < Board::kRows; ++row)
        for (int col = 0; col < Board::kCols; ++col) {
            CellInfo* cell = board.getCellInfo(row, col);
            const CellInfo* drawn = grid.cellAt(row, col);
            if (drawn->isHole) {
                cell->isHole = true;
                continue;
            }
            cell->elementId = grid.pieceAt(row, col);
            cell->bottomId = drawn->bottomId;
            cell->topId = drawn->topId;
            make(&Board::createBoxSprite, grid.pieceAt(row, col), row, col);
            make(&Board::createBottomSprite, grid.floorAt(row, col), row, col);
            make(&Board::createTopSprite, grid.coverAt(row, col), row, col);
        }
}

inline void putPicture(Board& board, FakePieceEffects& effects, const std::vector<std::string>& lines)
{
    putPicture(board, effects, boardFromPicture(lines));
}

// Sets a sprite board up from a small picture in the format of boardFromPicture (the last
// line is row 0; "." empty, "#" hole, "piece[/floor[/cover]]"): the picture becomes the
// board's cells, every cell flows in `flow`, and the board's own set-up (initBoard) makes
// the pieces, floors and covers through its factories, with its layers and flow links.
// Cells the picture does not reach are empty. Every id of the picture gets an element
// record in `effects` first.
inline void setUpBoardFromPicture(Board& board, ILevelContext* level, FakePieceEffects& effects,
                                  const std::vector<std::string>& lines,
                                  int flow = FlowDirection::TowardsLowerRow)
{
    const BoardGrid grid = boardFromPicture(lines);
    const auto known = [&effects](CandyAndTargetID id) {
        if (id > 0 && !effects.elementByType(id)) effects.addElement(id);
    };
    for (int row = 0; row < Board::kRows; ++row) {
        for (int col = 0; col < Board::kCols; ++col) {
            const CandyAndTargetID piece = grid.pieceAt(row, col);
            const CandyAndTargetID floor = grid.floorAt(row, col);
            const CandyAndTargetID cover = grid.coverAt(row, col);
            known(piece);
            known(floor);
            known(cover);
            board.getCellInfo(row, col)->initCellInfo(0, row, col, grid.cellAt(row, col)->isHole, floor, cover, flow,
                                                      piece == 0 ? -1 : piece);
        }
    }
    board.initBoard(level);
}

// Rows 0 to height - 1 and columns 0 to width - 1 of a board in the picture format above,
// the highest row first: "piece", "piece/floor" or "piece/floor/cover" as far as needed
// ("0/40" an empty cell on ice), "." for an empty cell, "#" for a hole.
inline std::vector<std::string> pictureOf(const IBoardView& board, int height, int width)
{
    std::vector<std::string> lines;
    for (int row = height - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < width; ++col) {
            if (col > 0) line += ' ';
            const CellInfo* cell = board.cellAt(row, col);
            if (!cell || cell->isHole) {
                line += '#';
                continue;
            }
            const CandyAndTargetID piece = board.pieceAt(row, col);
            const CandyAndTargetID floor = board.floorAt(row, col);
            const CandyAndTargetID cover = board.coverAt(row, col);
            if (piece == 0 && floor == 0 && cover == 0)
                line += '.';
            else if (floor == 0 && cover == 0)
                line += std::to_string(piece);
            else if (cover == 0)
                line += std::to_string(piece) + "/" + std::to_string(floor);
            else
                line += std::to_string(piece) + "/" + std::to_string(floor) + "/" + std::to_string(cover);
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace testsupport
