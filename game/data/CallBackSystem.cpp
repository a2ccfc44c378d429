/*
 * Forwards the expiry test to RoadGiftManager and returns its answer unchanged.
 */
#include "game/data/CallBackSystem.h"

#include "game/data/RoadGiftManager.h"

bool CallBackSystem::roadGiftCallBackRefresh()
{
    return RoadGiftManager::getInstance().checkIsTimeOver();
}
