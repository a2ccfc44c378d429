#pragma once

#include "game/board/CandyAndTargetID.h"

#include <cstdint>

// A goal as stored in a level file: reach `count` of `id`.
struct Target {
    CandyAndTargetID id = 0;
    int32_t count = 0;
};

// A goal during play. The level controller makes one per Target, in file order, and
// offers it every removed piece while the goal is still open.
struct LevelTarget {
    CandyAndTargetID id = 0;
    int32_t needed = 0;
    int32_t collected = 0;

    // Counts a removed piece toward this goal when it qualifies; returns whether it
    // did. A colour goal 1-6 takes any id of that colour; 20, 30, 40, 80, 90, 100, 130
    // and 410 take exactly their own id; 132, 133 and 134 take any vertical line,
    // horizontal line or bomb; 306 takes any walker. The score goal 131 counts nothing:
    // it copies `currentScore` (the level's score now) into `collected` on every call.
    bool accept(CandyAndTargetID removed, int currentScore);

    bool isMet() const { return collected >= needed; }
};
