/*
 * Resets, stores and counts the festival's progress; poolOpen, collectPool and lastAdded are not
 * stored and live only in memory.
 */
#include "game/data/FestivalActivityManager.h"

#include "engine/platform/Clock.h"
#include "engine/platform/UserDefault.h"

#include <string>

void FestivalActivityManager::refreshEveryDay()
{
    collectedTotal = 0;
    stepTaken.clear();
    openTime = engine::Clock::time();
    save();
    lastAdded = 0;
}

void FestivalActivityManager::save() const
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    std::string flags;
    // Each flag ends with a comma: a taken step followed by an open one gives "true,false,", and
    // no steps give an empty string.
    for (const bool taken : stepTaken) flags += taken ? "true," : "false,";
    store->setIntegerForKey("HalloweenDayUserNum", collectedTotal);
    store->setStringForKey("HalloweenDayUserAlreadyGetted", flags);
    store->setIntegerForKey("HallowOpenTimestamp", static_cast<int>(openTime));
}

void FestivalActivityManager::usePoolForCollect(CandyAndTargetID id, int count)
{
    constexpr CandyAndTargetID kFestivalPiece = 2;
    if (!poolOpen || id != kFestivalPiece) return;
    collectPool += count;
}
