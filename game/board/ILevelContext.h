#pragma once

#include "game/board/LevelTarget.h"

#include <vector>

// What the piece rules ask of the level being played: the level controller and the
// in-level layer implement it; tests and the headless level runner use a plain one.
class ILevelContext {
public:
    virtual ~ILevelContext() = default;

    // The level has been won, lost or given up: pieces stop reporting and charging.
    virtual bool isLevelOver() const = 0;
    // The goals in play, in level order.
    virtual std::vector<LevelTarget>& targets() = 0;
    // Redraws the goal display after a goal changed outside the normal counting.
    virtual void updateTargetInfo() = 0;
    // Adds moves to the budget (the extra-moves piece adds 3).
    virtual void addMoves(int count) = 0;
    // A collected treasure restarts the count of swaps since the last treasure.
    virtual void resetSwapCount() = 0;
    // How many pieces a charged cover releases (1-3).
    virtual int chargeReleaseItemCount() const = 0;
    // The level is lost because a walker has nowhere left to go. The one loss path: the
    // level ends and the "lose" form opens once, however many walkers report it.
    virtual void loseLevel() = 0;
};
