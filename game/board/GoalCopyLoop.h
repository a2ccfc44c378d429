#pragma once

#include "game/board/CandyAndTargetID.h"
#include "game/board/LevelTarget.h"

#include <cstddef>
#include <vector>

// What the goal step of the common destroy flow needs from the board, the level
// controller and the in-level form. The sprite base implements it; tests count directly.
class IGoalCopyHooks {
public:
    virtual ~IGoalCopyHooks() = default;
    // The board can make a copy sprite of `id` (it has an element record for it).
    virtual bool canMakeCopy(CandyAndTargetID id) = 0;
    // The in-level form is there to carry the flying copy.
    virtual bool hasForm() = 0;
    // The score goal is refreshed: the controller is told of `type` and the goal display redrawn.
    virtual void refreshScoreGoal(CandyAndTargetID type) = 0;
    // `countedId` is counted at once (the controller offers it to every open goal) and a
    // copy of it flies to the icon of goal `goalIndex`.
    virtual void countAndFly(std::size_t goalIndex, CandyAndTargetID countedId) = 0;
};

// The goal step of the destroy flow for a piece of `type`, run when the piece counts for
// goals and not every goal is met. Goals are visited in order and read afresh at each, as
// counting changes them: the score goal is refreshed; a goal that takes the piece
// (PieceKindRules::goalCountingId) has its copy made: when none can be made, or when this
// goal is already met, the whole loop stops; without the form the goal is skipped;
// otherwise the id is counted and flies. A piece that qualifies for two goals is counted
// once for each, and each count is offered to every open goal.
void runGoalCopyLoop(const std::vector<LevelTarget>& targets, CandyAndTargetID type, IGoalCopyHooks& hooks);
