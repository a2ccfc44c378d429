/*
 * Turns reports of collected and created board pieces into the pending totals of today's missions.
 * A report is first mapped to a target kind, then added to its slot only if the mission there
 * wants that kind and is not yet complete.
 */
#include "game/data/MissionDataManager.h"

namespace {

// The target kind a report of `id` counts for in `slot`; NoTarget when it counts for none.
MissionDataManager::MissionTarget targetOf(MissionDataManager::MissionType slot, CandyAndTargetID id)
{
    using M = MissionDataManager;
    if (slot == M::CreateSlot) {
        if (CandyId::isLine(id)) return M::CreateLine;
        if (CandyId::isBomb(id)) return M::CreateBomb;
        if (CandyId::isColorBomb(id)) return M::CreateColorBomb;
        if (id == 0) return M::CreateAnySpecial;
        return M::NoTarget;
    }
    if (slot == M::CollectSlot) {
        // The kinds do not follow id order: id 2 gives 3, id 3 gives 1 and id 4 gives 2, so the id
        // cannot simply be shifted.
        switch (id) {
        case 1: return M::CollectColor1;
        case 2: return M::CollectColor2;
        case 3: return M::CollectColor3;
        case 4: return M::CollectColor4;
        default: return M::NoTarget;
        }
    }
    return M::NoTarget;
}

} // namespace

void MissionDataManager::setTodayCollectOrCreateMissionByPool(MissionType slot, CandyAndTargetID id, int count)
{
    const MissionTarget kind = targetOf(slot, id);
    // A slot without a mission also holds NoTarget, so an unmatched report must stop here or the
    // two would compare equal.
    if (kind != NoTarget) setTodayMissionPool(slot, kind, count);
}

void MissionDataManager::setTodayMissionPool(MissionType slot, MissionTarget kind, int count)
{
    if (slot < 0 || slot >= kSlotCount) return;
    TodaySlot& s = today(slot);
    // Only applied progress is tested: at progress 9 of 10 with 5 pending, a report of 3 still
    // raises pending to 8.
    if (s.targetKind == kind && s.progress < s.goal) s.pending += count;
}
