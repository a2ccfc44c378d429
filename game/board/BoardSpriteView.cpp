/*
 * Answers each question with a fresh look-up on the live board, so an answer holds only until the
 * board changes. Pieces come from the candy list, floors from the bottom list and covers from the
 * top list, and an empty place reads as 0.
 */
#include "game/board/BoardSpriteView.h"

#include "game/board/Board.h"
#include "game/board/BoxSprite.h"

const CellInfo* BoardSpriteView::cellAt(int row, int col) const { return _board.getCellInfo(row, col); }

CandyAndTargetID BoardSpriteView::pieceAt(int row, int col) const
{
    const BoxSprite* piece = _board.getCandy(row, col);
    return piece ? piece->type : 0;
}

int BoardSpriteView::pieceStateAt(int row, int col) const
{
    const BoxSprite* piece = _board.getCandy(row, col);
    // The 0 for an empty cell is not a sign of absence by itself; pieceAt tells the two apart.
    return piece ? piece->state : 0;
}

CandyAndTargetID BoardSpriteView::floorAt(int row, int col) const
{
    const BoxSprite* piece = _board.getBottom(row, col);
    return piece ? piece->type : 0;
}

CandyAndTargetID BoardSpriteView::coverAt(int row, int col) const
{
    const BoxSprite* piece = _board.getTop(row, col);
    return piece ? piece->type : 0;
}

int BoardSpriteView::piecePathCountAt(int row, int col) const
{
    const BoxSprite* piece = _board.getCandy(row, col);
    return piece ? piece->pathCount : 0;
}
