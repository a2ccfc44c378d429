/*
 * Answers time questions through one replaceable source that the whole process shares. The source
 * sits in a function-local slot guarded by a mutex, and the static Clock methods take a shared
 * copy of it before calling it, so the lock is not held while a source runs. Times with
 * out-of-range microseconds are brought into 0..999999 by one helper.
 */
#include "engine/platform/Clock.h"

#include <mutex>

#include <sys/time.h>

namespace engine {

namespace {

std::mutex& sourceMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Returns the slot itself, so callers must hold sourceMutex() while they read or replace it.
std::shared_ptr<ClockSource>& sourceSlot()
{
    static std::shared_ptr<ClockSource> source = std::make_shared<SystemClockSource>();
    return source;
}

constexpr std::int64_t kMicrosecondsPerSecond = 1000000;

// Floor division, so that negative microseconds borrow from the seconds.
ClockTime normalised(std::int64_t seconds, std::int64_t microseconds)
{
    // C++ division rounds towards zero, so a negative remainder needs one more borrow: 5 s and -1
    // µs give carry 0 and rest -1, which become 4 s and 999999 µs.
    std::int64_t carry = microseconds / kMicrosecondsPerSecond;
    std::int64_t rest = microseconds % kMicrosecondsPerSecond;
    if (rest < 0) {
        rest += kMicrosecondsPerSecond;
        --carry;
    }
    return ClockTime {seconds + carry, static_cast<std::int32_t>(rest)};
}

} // namespace

ClockSource::~ClockSource() = default;

// --- SystemClockSource ---

ClockTime SystemClockSource::now() const
{
    timeval tv {};
    ::gettimeofday(&tv, nullptr);
    return normalised(tv.tv_sec, tv.tv_usec);
}

std::tm SystemClockSource::localTime(std::int64_t seconds) const
{
    std::tm fields {};
    std::time_t t = static_cast<std::time_t>(seconds);
    ::localtime_r(&t, &fields);
    return fields;
}

// --- ManualClockSource ---

ManualClockSource::ManualClockSource(std::int64_t seconds, int utcOffsetSeconds)
    : _now {seconds, 0}, _utcOffsetSeconds(utcOffsetSeconds)
{
}

void ManualClockSource::setTime(std::int64_t seconds, std::int64_t microseconds)
{
    _now = normalised(seconds, microseconds);
}

void ManualClockSource::advanceSeconds(std::int64_t seconds)
{
    _now.seconds += seconds;
}

void ManualClockSource::advanceMicroseconds(std::int64_t microseconds)
{
    _now = normalised(_now.seconds, _now.microseconds + microseconds);
}

std::tm ManualClockSource::localTime(std::int64_t seconds) const
{
    std::tm fields {};
    // Shifting the second and then splitting it as UTC gives the local fields: second 0 with an
    // offset of 3600 reads 01:00 on 1 January 1970.
    std::time_t t = static_cast<std::time_t>(seconds + _utcOffsetSeconds);
    ::gmtime_r(&t, &fields);
    fields.tm_isdst = 0;
    // gmtime_r reports a zero offset, so the real one is put back after it.
    fields.tm_gmtoff = _utcOffsetSeconds;
    return fields;
}

// --- Clock ---

void Clock::setSource(std::shared_ptr<ClockSource> source)
{
    if (!source)
        source = std::make_shared<SystemClockSource>();
    std::lock_guard<std::mutex> lock(sourceMutex());
    sourceSlot() = std::move(source);
}

std::shared_ptr<ClockSource> Clock::getSource()
{
    // The returned copy keeps the source alive for its caller even if another thread replaces it
    // meanwhile.
    std::lock_guard<std::mutex> lock(sourceMutex());
    return sourceSlot();
}

ClockTime Clock::now()
{
    return getSource()->now();
}

std::int64_t Clock::time()
{
    return now().seconds;
}

double Clock::currentTime()
{
    return now().asSeconds();
}

std::tm Clock::localTime()
{
    auto source = getSource();
    // Both calls use the same source, so a replacement in between cannot mix one source's time
    // with another's zone.
    return source->localTime(source->now().seconds);
}

std::tm Clock::localTime(std::int64_t seconds)
{
    return getSource()->localTime(seconds);
}

} // namespace engine
