#pragma once

#include "game/board/CandyAndTargetID.h"
#include "qenCore/base/SingletonT.h"

#include <cstdint>
#include <vector>

// The seasonal collecting festival. So far it holds the stored state that the daily refresh
// resets; the collecting rules arrive with the player-data issue.
class FestivalActivityManager : public cc::SingletonT<FestivalActivityManager> {
public:
    // The daily refresh: the collected total becomes 0, the step flags empty and the opening
    // time now, all stored; the last amount added becomes 0.
    void refreshEveryDay();
    // Writes the collected total ("HalloweenDayUserNum"), the step flags
    // ("HalloweenDayUserAlreadyGetted", "true," or "false," per step) and the opening time
    // ("HallowOpenTimestamp").
    void save() const;
    // A piece collected on the board: the pool grows by `count` for the festival's piece
    // (id 2) while `poolOpen` holds. The festival rules that decide `poolOpen` (a collecting
    // festival running, its goal and time, the player's progress, the level played) arrive
    // with the player-data issue.
    void usePoolForCollect(CandyAndTargetID id, int count);

    int collectedTotal = 0;
    std::vector<bool> stepTaken;
    std::int64_t openTime = 0; // Unix seconds
    int lastAdded = 0;
    bool poolOpen = false;
    int collectPool = 0; // pieces collected in the running level

private:
    friend class cc::SingletonT<FestivalActivityManager>;
    FestivalActivityManager() = default;
};
