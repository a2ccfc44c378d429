/*
 * Adds collected pieces to the progress of the current mission, with no upper limit here.
 */
#include "game/data/MissionSystem.h"

void MissionSystem::collectEle(MissionType type, CandyAndTargetID id, int count)
{
    if (type != CollectPieces || currentType != CollectPieces || !active || id != targetElement) return;
    progress += count;
}
