/*
 * Checks calendar arithmetic on years counted from 1900 and months counted from 0, then today's
 * local date as read from a manual clock. Day numbers count the days elapsed since 1 January of
 * year 1.
 */
#include "game/data/TimeSystem.h"

#include "tests/support/ScopedManualClock.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeSystem, DayNumbers)
{
    struct Case {
        int year, month, day, expected;
    };
    // 2026 is not a leap year, so its last day is 739616 + 364 = 739980. Month 14 is taken as
    // December, giving 739616 + 334 = 739950.
    const Case cases[] = {
        {126, 0, 1, 739616},  // 1 January 2026
        {126, 11, 31, 739980},
        {127, 0, 1, 739981},
        {124, 2, 1, 738945},  // 1 March 2024, after a leap February
        {100, 2, 1, 730179},  // 2000 is a leap year
        {0, 2, 1, 693654},    // 1900 is not
        {-5, 0, 1, 693595},   // years below 1900 count as 1900
        {126, 14, 1, 739950}, // months above 11 count as 11
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeSystem::getDays(c.year, c.month, c.day), c.expected) << c.year << "-" << c.month << "-" << c.day;
}

TEST(TimeSystem, MonthLengths)
{
    EXPECT_EQ(TimeSystem::DaysInMonth(126, 0), 31);
    EXPECT_EQ(TimeSystem::DaysInMonth(126, 3), 30);
    EXPECT_EQ(TimeSystem::DaysInMonth(126, 1), 28);
    EXPECT_EQ(TimeSystem::DaysInMonth(124, 1), 29);
    EXPECT_EQ(TimeSystem::DaysInMonth(100, 1), 29);
    EXPECT_EQ(TimeSystem::DaysInMonth(0, 1), 28);
    // A month out of range gives -1 here, where getDays clamps a month above 11.
    EXPECT_EQ(TimeSystem::DaysInMonth(126, 12), -1);
    EXPECT_EQ(TimeSystem::DaysInMonth(126, -1), -1);
}

TEST(TimeSystem, TodayComesFromTheClockInLocalTime)
{
    // 23:30 UTC on 31 December 2026 is already 1 January 2027 one hour east.
    testsupport::ScopedManualClock clock(1798759800, 3600);
    const TimeSystem& time = TimeSystem::getInstance();
    EXPECT_EQ(time.getCurrentDate().tm_year, 127);
    EXPECT_EQ(time.getDays(), 739981);
    EXPECT_EQ(time.getDateKey("%dY_%dM_%dD_everyDay"), "127Y_0M_1D_everyDay");
    // The same instant read in UTC falls a day earlier; the key follows at once because the date
    // is not cached.
    clock.clock().setUtcOffset(0);
    EXPECT_EQ(time.getDateKey("%dY_%dM_%dD_everyDay"), "126Y_11M_31D_everyDay");
}

} // namespace
