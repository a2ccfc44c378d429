/*
 * Works out how many particles a frame adds and moves the emitter's time through its loops.
 * emissionCount reads the elapsed time that advance changes, so it has to run first in a frame.
 */
#include "qenCore/particle/ParticleEmissionClock.h"

#include <algorithm>
#include <cmath>

namespace cc {

int ParticleEmissionClock::emissionCount(float dt, int amount, float life, int freeSlots, const float* burstInterval,
                                         const Settings& settings)
{
    freeSlots = std::max(0, freeSlots);
    amount = std::max(0, amount);
    int count = 0;
    if (!settings.continuous) {
        const int burst = std::min(amount, freeSlots);
        if (!burstInterval) {
            count = burst;
            _burstCounter += dt;
        } else if (burst >= 1 && _burstCounter >= *burstInterval) {
            count = burst;
            _burstCounter = 0.f;
        } else {
            _burstCounter += dt;
        }
    } else {
        // A life that is not positive gives no rate (such particles would die at birth).
        const float rate = life > 0.f ? static_cast<float>(amount) / life : 0.f;
        const bool room = freeSlots > 0;
        if (room) _emitCounter = std::max(0.f, _emitCounter + dt);
        int n = 0;
        if (rate > 0.f) {
            const float perParticle = 1.f / rate;
            // Amount 100 and life 2 cost 0.02 s per particle: a counter of 0.05 pays for 2 and
            // keeps about 0.01.
            n = static_cast<int>(std::min(static_cast<float>(freeSlots), std::floor(_emitCounter / perParticle)));
            if (n > 0) _emitCounter -= static_cast<float>(n) * perParticle;
        }
        // Elapsed is also 0 after a loop restart, so a slow rate still starts a particle then,
        // without charging the counter.
        if (room && n < 1 && _elapsed == 0.f) n = 1;
        count = n;
    }
    return _paused ? 0 : count;
}

ParticleEmissionClock::Window ParticleEmissionClock::advance(float dt, const Settings& settings)
{
    _elapsed = std::max(0.f, _elapsed + dt);
    Window window;
    // Taken before the time restarts: with duration 2, going from 1.9 to 2.1 gives 95 to 105,
    // which includes a key at 100.
    if (!_paused && settings.duration > 0.f) {
        window.crossed = true;
        window.fromPercent = _previousElapsed * 100.f / settings.duration;
        window.toPercent = _elapsed * 100.f / settings.duration;
    }
    if (_elapsed > settings.duration) {
        if (!settings.loopForever) {
            if (!_paused) {
                ++_loopsDone;
                _elapsed = 0.f;
                _burstCounter = 0.f;
            }
            if (_loopsDone >= settings.loopCount) _paused = true;
        } else {
            _emitCounter = 0.f;
            _elapsed = 0.f;
            _burstCounter = 0.f;
        }
    }
    _previousElapsed = _elapsed;
    return window;
}

void ParticleEmissionClock::reset()
{
    *this = ParticleEmissionClock();
}

void ParticleEmissionClock::stop(const Settings& settings)
{
    _paused = true;
    _emitCounter = 0.f;
    _elapsed = settings.duration;
    _previousElapsed = _elapsed;
    // With its loops marked done, a finite emitter that is unpaused later pauses again at the next
    // advance past the duration.
    _loopsDone = settings.loopCount;
}

} // namespace cc
