/*
 * Tests the replaceable time source behind Clock: a manual one that stands still until told to
 * move, and the system clock that takes over when no source is set. Since the source is shared by
 * the whole process, the fixture puts the default back after each test.
 */
#include "engine/platform/Clock.h"

#include "tests/support/ScopedManualClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

using engine::Clock;
using engine::ManualClockSource;

namespace {

class ClockTest : public ::testing::Test {
protected:
    // Runs even when a check has failed, so a manual clock cannot leak into other tests.
    void TearDown() override { Clock::setSource(nullptr); }
};

struct LocalCase {
    std::int64_t seconds;
    int utcOffset;
    int year, month, day, hour, minute, weekDay, yearDay;
};

TEST_F(ClockTest, ManualClockGivesLocalFieldsInItsFixedZone)
{
    const std::int64_t newYear2026 = 1767225600; // 2026-01-01 00:00:00 UTC, a Thursday
    // Fields follow std::tm: years count from 1900, months and days of the year from 0, Sunday is
    // 0. At offset -5 h, midnight on 1 January 2026 becomes 19:00 on Wednesday 31 December, day
    // 364 of 2025.
    const LocalCase cases[] = {
        {newYear2026, 0, 126, 0, 1, 0, 0, 4, 0},
        {newYear2026, 8 * 3600, 126, 0, 1, 8, 0, 4, 0},
        {newYear2026, -5 * 3600, 125, 11, 31, 19, 0, 3, 364},
        {newYear2026 - 1, 0, 125, 11, 31, 23, 59, 3, 364},
        {newYear2026 + 59 * 86400, 5 * 3600 + 1800, 126, 2, 1, 5, 30, 0, 59}, // 1 March, not a leap year
        {0, 0, 70, 0, 1, 0, 0, 4, 0},
    };
    for (const LocalCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " at offset " + std::to_string(c.utcOffset));
        auto clock = std::make_shared<ManualClockSource>(c.seconds, c.utcOffset);
        Clock::setSource(clock);
        std::tm fields = Clock::localTime();
        EXPECT_EQ(fields.tm_year, c.year);
        EXPECT_EQ(fields.tm_mon, c.month);
        EXPECT_EQ(fields.tm_mday, c.day);
        EXPECT_EQ(fields.tm_hour, c.hour);
        EXPECT_EQ(fields.tm_min, c.minute);
        EXPECT_EQ(fields.tm_wday, c.weekDay);
        EXPECT_EQ(fields.tm_yday, c.yearDay);
        EXPECT_EQ(fields.tm_isdst, 0);
        EXPECT_EQ(Clock::time(), c.seconds);
    }
}

TEST_F(ClockTest, ManualClockMovesOnlyWhenTold)
{
    testsupport::ScopedManualClock scoped(1000);
    ManualClockSource* clock = &scoped.clock();
    EXPECT_EQ(Clock::time(), 1000);
    EXPECT_EQ(Clock::time(), 1000);
    // Surplus microseconds carry into the seconds: 10 s + 2.5 s is 12 s and 500000 µs.
    clock->setTime(10, 2500000);
    EXPECT_EQ(Clock::now().seconds, 12);
    EXPECT_EQ(Clock::now().microseconds, 500000);
    // Going back borrows a second: 12.5 - 0.6 = 11.9, never a negative microsecond part.
    clock->advanceMicroseconds(-600000);
    EXPECT_EQ(Clock::now().seconds, 11);
    EXPECT_EQ(Clock::now().microseconds, 900000);
    EXPECT_DOUBLE_EQ(Clock::currentTime(), 11.9);
    clock->advanceSeconds(86400);
    EXPECT_EQ(Clock::time(), 86411);
    clock->setTime(5, -1);
    EXPECT_EQ(Clock::now().seconds, 4);
    EXPECT_EQ(Clock::now().microseconds, 999999);
    // Local time of any second, not only now.
    clock->setUtcOffset(3600);
    EXPECT_EQ(Clock::localTime(0).tm_hour, 1);
}

TEST_F(ClockTest, SystemClockIsTheDefaultAndFollowsTheProcessZone)
{
    // Installed just to be removed: a leftover source would report 5 instead of the present time.
    Clock::setSource(std::make_shared<ManualClockSource>(5));
    Clock::setSource(nullptr);
    std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
    std::int64_t now = Clock::time();
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 5);
    EXPECT_LT(Clock::now().microseconds, 1000000);

    const char* savedZone = std::getenv("TZ");
    // Copied because the setenv call below may invalidate the pointer from getenv.
    std::string saved = savedZone ? savedZone : "";
    ::setenv("TZ", "UTC-3", 1);
    ::tzset();
    // POSIX counts zone offsets westward, so "UTC-3" is three hours ahead of UTC and second 0
    // falls at 03:00.
    EXPECT_EQ(Clock::localTime(0).tm_hour, 3);
    // A variable that was not set has to be unset again; an empty TZ is a different state.
    if (savedZone)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

} // namespace
