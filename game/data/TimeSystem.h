#pragma once

#include "qenCore/base/SingletonT.h"

#include <ctime>
#include <string>

// The game's one notion of "now" and "today". A day is a local calendar day; the date and
// time come from the engine's clock, never from the machine directly.
class TimeSystem : public cc::SingletonT<TimeSystem> {
public:
    // The local calendar fields of now, in the broken-down form: years since 1900, month
    // 0-11, day of month 1-31.
    std::tm getCurrentDate() const;
    // Today's day number (see the static form).
    int getDays() const;
    // The number of days from 1 January of year 1 (day 0) to the date, Gregorian calendar.
    // A year below 0 counts as 0 (1900), a month below 0 as 0 and above 11 as 11; the day is
    // used unchanged (day 1 is the first of the month).
    static int getDays(int yearSince1900, int month, int day);
    // The length of a month: 28-31, or -1 for a month outside 0-11.
    static int DaysInMonth(int yearSince1900, int month);

    // A settings key stamped with today's date: `format` holds three %d, filled with the
    // year since 1900, the month 0-11 and the day of month, in that order (for example
    // "%dY_%dM_%dD_everyDay").
    std::string getDateKey(const char* format) const;

private:
    friend class cc::SingletonT<TimeSystem>;
    TimeSystem() = default;
};
