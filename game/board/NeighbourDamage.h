#pragma once

#include "game/board/IBoardView.h"

#include <vector>

// What a plain or special piece (and a butterfly taking off) does around it when it is
// destroyed (ColorBoxSprite::deleteOthers): neighbour obstacles, its own floor and the
// covers of its neighbours. Neighbours are taken above (row + 1), below, right (column + 1)
// and left, in that order.
struct NeighbourDamage {
    // deleteBlock: neighbour blocks, rocks, shells and extra-moves pieces not under a
    // charging cover, which the board removes (Board::deleteBoxSprite).
    std::vector<CellPos> removedPieces;
    // deleteBottom, on the piece's own cell, in this order: a floor board is hit once;
    // a golden floor due (bottomId 131, after that hit) becomes a golden floor 130;
    // an ice floor is hit.
    bool hitsFloorBoard = false;
    bool laysGoldenFloor = false;
    bool hitsIce = false;
    // deleteTop: neighbour box covers (hit once each) and charging covers (hit only when
    // the destroyed piece carries the board's matched mark).
    std::vector<CellPos> hitBoxCovers;
    std::vector<CellPos> hitChargeCovers;
};

// The four neighbours of a cell in the order the piece rules visit them: above, below,
// right, left. Cells off the board are included; callers look them up.
std::vector<CellPos> orthogonalNeighbours(CellPos cell);

// The damage done by destroying the piece at `cell`; `matched` is the piece's matched mark.
NeighbourDamage neighbourDamage(const IBoardView& board, CellPos cell, bool matched);
