#pragma once

#include "game/board/Board.h"
#include "game/board/CellInfo.h"

#include "tests/support/BoardPicture.h"
#include "tests/support/FakePieceEffects.h"

#include <string>
#include <vector>

namespace testsupport {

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

} // namespace testsupport
