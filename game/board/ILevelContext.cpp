/*
 * Offers one id to a goal list and tests whether the list is finished.
 */
#include "game/board/ILevelContext.h"

void offerToOpenGoals(std::vector<LevelTarget>& targets, CandyAndTargetID id, int currentScore)
{
    for (LevelTarget& t : targets)
        if (!t.isMet()) t.accept(id, currentScore);
}

bool allGoalsMet(const std::vector<LevelTarget>& targets)
{
    for (const LevelTarget& t : targets)
        if (!t.isMet()) return false;
    // An empty list also gives true.
    return true;
}
