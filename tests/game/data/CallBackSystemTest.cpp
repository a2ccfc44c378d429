/*
 * Checks that the background refresh reports a road gift cycle as over only once more than six
 * hours have passed.
 */
#include "game/data/CallBackSystem.h"

#include "game/data/RoadGiftManager.h"
#include "tests/support/ScopedManualClock.h"

#include <gtest/gtest.h>

namespace {

TEST(CallBackSystem, BackgroundRefreshRunsTheRoadGiftExpiryTest)
{
    testsupport::ScopedManualClock clock(1'000'000);
    RoadGiftManager& gifts = RoadGiftManager::getInstance();
    gifts.setCycleTimestamp(1'000'000 - 21600);
    EXPECT_FALSE(CallBackSystem::getInstance().roadGiftCallBackRefresh()) << "exactly 6 hours is not over";
    clock.clock().advanceSeconds(1);
    EXPECT_TRUE(CallBackSystem::getInstance().roadGiftCallBackRefresh());
    // The manager is a singleton, so the timestamp is reset for later tests.
    gifts.setCycleTimestamp(0);
}

} // namespace
