#pragma once

#include "game/board/CandyAndTargetID.h"

#include <cstdint>

// A side or corner of a cell, as asked of CellInfo::isHaveStick. "Top" faces the next
// higher row, "Left" the next lower column.
enum class Location : int {
    Top = 0,
    Bottom = 1,
    Left = 2,
    Right = 3,
    TopLeft = 4,
    TopRight = 5,
    BottomLeft = 6,
    BottomRight = 7,
};

// Where pieces leave a cell (a cell field, not a piece id). None: they stay, and the cell
// feeds no neighbour.
struct FlowDirection {
    static constexpr int None = 0;
    static constexpr int TowardsLowerColumn = 201;
    static constexpr int TowardsHigherColumn = 202;
    static constexpr int TowardsHigherRow = 203;
    static constexpr int TowardsLowerRow = 204;
};

// One cell of a board (81 per board, row-major, owned by the board). Rows and columns
// run 0-8; row 0 is the bottom row on screen, column 0 the left column.
struct CellInfo {
    int32_t boardIndex = 0; // slot 0-5 of the board in the level
    int32_t row = 0;
    int32_t col = 0;
    CandyAndTargetID bottomId = 0; // floor, 0 for none
    CandyAndTargetID topId = 0;    // cover or stick, 0 for none
    int32_t flowDirection = FlowDirection::None;
    // The piece placed at the start: 0 a random colour (placed by the level's start
    // fill), -1 the cell stays empty.
    CandyAndTargetID elementId = 0;
    bool isHole = false;         // not part of the board
    bool isSpawn = false;        // new pieces are created here
    bool isTreasureExit = false; // a treasure landing here is collected
    CellInfo* portalFrom = nullptr; // on a portal exit: the entrance cell
    CellInfo* portalTo = nullptr;   // on a portal entrance: the exit cell
    CellInfo* flowFrom = nullptr;   // the neighbour whose flow points into this cell

    // Sets the given fields and clears isSpawn, isTreasureExit and portalFrom.
    void initCellInfo(int boardIndex, int row, int col, bool isHole, int bottomId, int topId, int flowDirection,
                      int elementId);

    // True when topId is a stick closing that side, or both sides of that corner. Any
    // value outside 0-7 gives false.
    bool isHaveStick(Location location) const;
    // A piece here can be swapped or moved: not a hole, no box cover, mask or charging cover.
    bool isMovable() const;
    // A piece here takes part in matches: not a hole, no extra-moves top, box cover or
    // charging cover. A piece under the mask cover still matches.
    bool isMatching() const;
    // Pieces here can be reached by the one-colour hammer: no box or charging cover.
    bool canPenetrate() const;
    bool isHaveTop() const { return topId > 0; }
    bool hasGoldenFloor() const { return CandyId::isGoldenFloor(bottomId); }
    bool hasConveyor() const { return CandyId::isConveyor(bottomId); }

    // The sides a stick id closes, as a mask of 1 << Location (Top, Bottom, Left,
    // Right); 0 for any id that is not a stick.
    static unsigned stickSides(CandyAndTargetID id);
};
