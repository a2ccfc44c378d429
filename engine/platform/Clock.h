#pragma once

#include <cstdint>
#include <ctime>
#include <memory>

namespace engine {

// A moment: whole Unix seconds and the microseconds within that second (0..999999).
struct ClockTime {
    std::int64_t seconds = 0;
    std::int32_t microseconds = 0;

    // Seconds plus microseconds × 10⁻⁶.
    double asSeconds() const { return static_cast<double>(seconds) + microseconds * 1e-6; }
};

// Where the date and time come from. The game never reads the wall clock itself: it asks
// `Clock`, which asks the installed source.
class ClockSource {
public:
    virtual ~ClockSource();
    virtual ClockTime now() const = 0;
    // The local broken-down time of a Unix second (fields as `std::tm`: years since 1900,
    // months 0-11, days 1-31, week days 0-6 from Sunday, year days 0-365).
    virtual std::tm localTime(std::int64_t seconds) const = 0;
};

// The machine's real-time clock and the process's time zone (TZ).
class SystemClockSource : public ClockSource {
public:
    ClockTime now() const override;
    std::tm localTime(std::int64_t seconds) const override;
};

// A clock that stands still until told to move, in a fixed time zone given as an offset from
// UTC (no daylight saving). For tests and replays.
class ManualClockSource : public ClockSource {
public:
    explicit ManualClockSource(std::int64_t seconds = 0, int utcOffsetSeconds = 0);

    // Microseconds outside 0..999999 carry into the seconds.
    void setTime(std::int64_t seconds, std::int64_t microseconds = 0);
    void advanceSeconds(std::int64_t seconds);
    void advanceMicroseconds(std::int64_t microseconds);
    void setUtcOffset(int seconds) { _utcOffsetSeconds = seconds; }
    int getUtcOffset() const { return _utcOffsetSeconds; }

    ClockTime now() const override { return _now; }
    std::tm localTime(std::int64_t seconds) const override;

private:
    ClockTime _now;
    int _utcOffsetSeconds;
};

// The process-wide date and time: the only place that reads the wall clock (through the system
// source, the default).
class Clock {
public:
    // Installs a source; null puts the system clock back. Thread-safe.
    static void setSource(std::shared_ptr<ClockSource> source);
    static std::shared_ptr<ClockSource> getSource();

    static ClockTime now();
    // Whole Unix seconds, as `time()` gives them.
    static std::int64_t time();
    // Seconds plus microseconds × 10⁻⁶, as `gettimeofday` gives them.
    static double currentTime();
    // The local broken-down time now, or of a given Unix second.
    static std::tm localTime();
    static std::tm localTime(std::int64_t seconds);
};

} // namespace engine
