#pragma once

#include "game/board/CandyAndTargetID.h"
#include "qenCore/base/SingletonT.h"

#include <array>

// The second set of daily missions: ten slots, each with today's mission (its target kind
// and goal) and its progress, fed by the level and the win screens. So far it holds today's
// slots as plain state and the pending pool totals a level gathers for the collect (4) and
// create (5) slots; loading, the editor table, saving and rewards arrive with the
// player-data issue.
class MissionDataManager : public cc::SingletonT<MissionDataManager> {
public:
    static constexpr int kSlotCount = 10;
    // The slots the board reports to.
    enum MissionType : int { CollectSlot = 4, CreateSlot = 5 };
    // Target kinds of today's missions (the editor's numbers) that the board's reports count for.
    enum MissionTarget : int {
        NoTarget = -1,
        CollectColor1 = 0,
        CollectColor3 = 1,
        CollectColor4 = 2,
        CollectColor2 = 3,
        CreateAnySpecial = 8,
        CreateLine = 9,
        CreateBomb = 10,
        CreateColorBomb = 11,
    };

    // Today's mission of one slot.
    struct TodaySlot {
        int targetKind = NoTarget;
        int goal = 0;
        int progress = 0;
        int pending = 0; // gathered during the level, applied when it is won
    };

    // A piece collected (slot 4: colours 1-4) or a special made (slot 5: lines, bombs, the
    // colour bomb, 0 for any) counts `count` toward the slot's pending total when today's
    // mission there has the matching target kind; other slots and ids change nothing.
    void setTodayCollectOrCreateMissionByPool(MissionType slot, CandyAndTargetID id, int count);
    // Adds `count` to the slot's pending total when its target kind is `kind` and its
    // progress is below its goal.
    void setTodayMissionPool(MissionType slot, MissionTarget kind, int count);

    TodaySlot& today(int slot) { return _today[static_cast<std::size_t>(slot)]; }
    void clearToday() { _today = {}; }

private:
    friend class cc::SingletonT<MissionDataManager>;
    MissionDataManager() = default;

    std::array<TodaySlot, kSlotCount> _today{};
};
