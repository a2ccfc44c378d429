#pragma once

#include "game/board/IBoardView.h"

class Board;

// A sprite board seen through the plain rules' questions: its cells and the ids and
// states of the pieces standing in its three lists.
class BoardSpriteView final : public IBoardView {
public:
    explicit BoardSpriteView(const Board& board) : _board(board) {}

    const CellInfo* cellAt(int row, int col) const override;
    CandyAndTargetID pieceAt(int row, int col) const override;
    int pieceStateAt(int row, int col) const override;
    CandyAndTargetID floorAt(int row, int col) const override;
    CandyAndTargetID coverAt(int row, int col) const override;
    int piecePathCountAt(int row, int col) const override;

private:
    const Board& _board;
};
