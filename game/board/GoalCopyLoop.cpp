/*
 * Walks the goals for one removed piece, leaving the counting and display to the hooks.
 */
#include "game/board/GoalCopyLoop.h"

#include "game/board/PieceKindRules.h"

void runGoalCopyLoop(const std::vector<LevelTarget>& targets, CandyAndTargetID type, IGoalCopyHooks& hooks)
{
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const CandyAndTargetID goalId = targets[i].id;
        if (goalId == CandyId::ScoreTarget) {
            hooks.refreshScoreGoal(type);
            continue;
        }
        const CandyAndTargetID counted = PieceKindRules::goalCountingId(goalId, type);
        if (counted == 0) continue;
        // The met test sees counts that an earlier countAndFly() in this same loop may have
        // raised.
        if (!hooks.canMakeCopy(counted) || targets[i].isMet()) return;
        if (!hooks.hasForm()) continue;
        hooks.countAndFly(i, counted);
    }
}
