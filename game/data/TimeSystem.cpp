/*
 * Turns the engine clock's local date into day numbers and date-stamped settings keys. Years are
 * passed as years since 1900 and months as 0-11, as in std::tm; calendar years appear only inside
 * the arithmetic.
 */
#include "game/data/TimeSystem.h"

#include "engine/platform/Clock.h"

#include <algorithm>
#include <cstdio>

namespace {

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

} // namespace

std::tm TimeSystem::getCurrentDate() const
{
    return engine::Clock::localTime();
}

int TimeSystem::getDays() const
{
    const std::tm today = getCurrentDate();
    return getDays(today.tm_year, today.tm_mon, today.tm_mday);
}

int TimeSystem::getDays(int yearSince1900, int month, int day)
{
    const int year = std::max(yearSince1900, 0) + 1900;
    const int lastMonth = std::clamp(month, 0, 11);
    const int earlier = year - 1;
    // Complete years before this one, with their leap days: for 1 January 2024, earlier is 2023
    // and the sum is 738395 + 505 - 20 + 5 = 738885.
    int days = 365 * earlier + earlier / 4 - earlier / 100 + earlier / 400;
    // The clamp above keeps m within 0-10, so DaysInMonth cannot return -1 here.
    for (int m = 0; m < lastMonth; ++m) days += DaysInMonth(year - 1900, m);
    return days + day - 1;
}

int TimeSystem::DaysInMonth(int yearSince1900, int month)
{
    switch (month) {
    case 0: case 2: case 4: case 6: case 7: case 9: case 11:
        return 31;
    case 3: case 5: case 8: case 10:
        return 30;
    case 1:
        return isLeapYear(yearSince1900 + 1900) ? 29 : 28;
    default:
        return -1;
    }
}

std::string TimeSystem::getDateKey(const char* format) const
{
    const std::tm today = getCurrentDate();
    char key[128];
    // The buffer cuts a key to 127 characters.
    std::snprintf(key, sizeof key, format, today.tm_year, today.tm_mon, today.tm_mday);
    return key;
}
