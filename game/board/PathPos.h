#pragma once

#include <cstdint>

// One waypoint of a falling piece's path. After a portal the piece reappears at
// (portalRow, portalCol) of the board in slot `boardIndex`; `row`, `col` and `boardSlot`
// are the cell it goes to. The three carried values travel with the waypoint unread.
struct PathPos {
    int32_t portalRow = 0;
    int32_t portalCol = 0;
    int32_t boardIndex = 0;
    int32_t row = 0;
    int32_t col = 0;
    int32_t boardSlot = 0;
    int32_t carried0 = 0;
    int32_t carried1 = 0;
    int32_t carried2 = 0;
    int32_t isPortal = 0; // non-zero: this step passes through a portal

    // The same destination cell, board slot and portal flag.
    bool sameStep(const PathPos& o) const
    {
        return row == o.row && col == o.col && boardSlot == o.boardSlot && (isPortal != 0) == (o.isPortal != 0);
    }
};
