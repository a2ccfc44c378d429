/*
 * Checks that the daily ad values are loaded from the settings store, written back to it by the
 * setters, and that the single instance installs itself as the game's ad service.
 */
#include "platform/UserAdControl.h"

#include "tests/support/TempSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(UserAdControl, StoresItsDailyValuesAndServesTheGame)
{
    testsupport::TempSettings settings;
    UserAdControl& ads = UserAdControl::getInstance();
    EXPECT_EQ(UserAdControlService::getInstalled(), &ads) << "installed when created";

    settings.store().setBoolForKey("firstShowFullAd", true);
    settings.store().setIntegerForKey("EveryDayRevialTimes", 2);
    ads.load();
    EXPECT_TRUE(ads.getIsFirstShowFull());
    EXPECT_EQ(ads.getEveryDayRevialTimes(), 2);

    ads.setIsFirstShowFull(false);
    ads.setEveryDayRevialTimes(0);
    settings.reopen();
    // The defaults differ from the expected values, so a key that was never written fails the
    // check. Reopening first makes the values come from storage.
    EXPECT_FALSE(settings.store().getBoolForKey("firstShowFullAd", true));
    EXPECT_EQ(settings.store().getIntegerForKey("EveryDayRevialTimes", -1), 0);
}

} // namespace
