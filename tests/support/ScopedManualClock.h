#pragma once

#include "engine/platform/Clock.h"

#include <cstdint>
#include <memory>

namespace testsupport {

// Installs a manual clock (a set time in a fixed UTC offset) as the process-wide clock while it
// exists, then puts the previous source back.
class ScopedManualClock {
public:
    explicit ScopedManualClock(std::int64_t seconds = 0, int utcOffsetSeconds = 0)
        : _clock(std::make_shared<engine::ManualClockSource>(seconds, utcOffsetSeconds)),
          _previous(engine::Clock::getSource())
    {
        engine::Clock::setSource(_clock);
    }
    ~ScopedManualClock() { engine::Clock::setSource(_previous); }
    ScopedManualClock(const ScopedManualClock&) = delete;
    ScopedManualClock& operator=(const ScopedManualClock&) = delete;

    engine::ManualClockSource& clock() const { return *_clock; }

private:
    std::shared_ptr<engine::ManualClockSource> _clock;
    std::shared_ptr<engine::ClockSource> _previous;
};

} // namespace testsupport
