/*
 * Tests gift expiry strictly: exactly 21600 seconds after the stamp is still in time.
 */
#include "game/data/RoadGiftManager.h"

#include "engine/platform/Clock.h"

bool RoadGiftManager::checkIsTimeOver() const
{
    return engine::Clock::time() - _cycleTimestamp > kGiftTakeSeconds;
}
