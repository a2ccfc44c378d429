#pragma once

#include "game/board/CandyAndTargetID.h"
#include "game/level/FillRules.h"

#include <array>
#include <vector>

class BoardGrid;

// A cell of one of the level's boards: board slot 0-5, row and column. Rows and columns of
// a fill step may lie one step outside 0-8 (where a new piece appears above a spawn cell,
// or where a portal's entrance leads).
struct FillCell {
    int board = 0;
    int row = 0;
    int col = 0;

    constexpr bool operator==(const FillCell& o) const
    {
        return board == o.board && row == o.row && col == o.col;
    }
    constexpr bool operator!=(const FillCell& o) const { return !(*this == o); }
};

// One piece set moving into an empty cell during a frame's filling. The steps of a frame
// are in the order they were decided; the executor plays them in that order, and a piece
// still standing on `from` when its step comes is the piece meant (every piece moves at
// most once per frame, and never onto a cell a later step leaves).
struct FillStep {
    enum class Kind {
        Straight, // from the neighbour the cell's flow comes from (or further along it)
        Diagonal, // round a blocked line, from a cell beside it
        Portal,   // from a portal's entrance to its exit
        Spawn,    // a new piece made on a spawn cell
    };

    Kind kind = Kind::Straight;
    CandyAndTargetID id = 0; // the piece's id (for a new piece: the id it is made with)
    // The cell the piece stands on. A new piece: the cell before the spawn cell against
    // its flow, where it is placed; `placed` is false when the spawn cell has no flow
    // direction 201-204 (the piece is made but not placed anywhere).
    FillCell from;
    bool placed = true;
    FillCell to; // the empty cell it fills; the piece belongs here from now on

    // Portal steps only: the waypoint through the portal. `portalBeyond` is one step past
    // the entrance in the entrance's flow direction; the piece reappears at `reappear`,
    // the exit's cell against the exit's flow, on the exit's board, and moves into `to`.
    FillCell portalBeyond;
    FillCell reappear;

    // The piece had run no path since it last came to rest (its path count was 0).
    bool firstRun = false;
    // Seconds before the piece starts: kFirstRunDelay on a first run that passes no portal.
    float startDelay = 0;
    // Seconds of the move into `to` (one cell).
    float moveTime = FillRules::kCellMoveTime;

    float duration() const { return startDelay + moveTime; }
};

// The level controller's counters the filling reads and writes, as they stand after the
// frame's filling.
struct FillCounters {
    int swapCount = 0;
    bool isTreasureDropped = false;
    bool enableCreateButterflyByRound = true; // the current board's permission
};

// One frame of filling: every piece set moving, in order, and how many passes ran.
struct FillPlan {
    std::vector<FillStep> steps;
    int passes = 0; // passes that moved something (the last, empty pass is not counted)
    FillCounters counters;

    // Whether any piece was set moving (fillBoard's answer).
    bool moved() const { return !steps.empty(); }
};

// A piece that has come to rest after its fall: back in state 0 with runs on its count.
// Its path count goes back to 0 and it plays its landing bounce.
struct Landing {
    FillCell cell;
    CandyAndTargetID id = 0;
    FillRules::LandingBounce bounce;
};

// Plays a plan on plain boards by slot (null for an empty slot) at once: every moving piece
// stands on its `to` cell in state 4 (moving) with one more run on its path count.
void applyFillPlan(const FillPlan& plan, const std::array<BoardGrid*, 6>& boards);
// Ends every running path on plain boards: each piece in state 4 is back in state 0.
void finishPathRuns(const std::array<BoardGrid*, 6>& boards);
// Plays landings on plain boards: the path count of each landed piece goes back to 0.
void applyLandings(const std::vector<Landing>& landings, const std::array<BoardGrid*, 6>& boards);
