#pragma once

#include "game/board/CellInfo.h"

#include "engine/math/Vec2.h"

#include <array>
#include <vector>

// The frame around a board's playable area, worked out from the cells alone so the board
// only has to draw it. A neighbour is open when it is a hole or lies outside the board.
// Frames "board/1.png" to "board/7.png": 1 top edge, 2 side edge, 3 bottom edge, 4 upper
// outer corner, 5 lower outer corner, 6 upper inner corner, 7 lower inner corner. Edge
// frames cover half a cell side; the right-hand and right-corner frames are mirrored.
struct RimPiece {
    int frame = 0;        // 1-7
    engine::Vec2 position; // in the board's space
    bool flipX = false;
    bool operator==(const RimPiece& o) const
    {
        return frame == o.frame && position.x == o.position.x && position.y == o.position.y && flipX == o.flipX;
    }
};

// The frames for a board, cell by cell in row-major order.
std::vector<RimPiece> planBoardRim(const std::array<CellInfo, 81>& cells);

// The frame name of a rim piece: "board/<frame>.png".
const char* rimFrameName(int frame);
