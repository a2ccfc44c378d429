#pragma once

#include "qenCore/particle/ExtendParticleData.h"

#include <vector>

namespace cc {

// The emitting side of an emitter's frame: how many particles a frame adds (bursts or a
// continuous rate), the emitter's elapsed time with its loops, and the window of the
// emitter's life that the frame crossed (for emitter events).
//
// A frame while the emitter is active: n = emissionCount(...), add n particles, then
// advance(dt, ...) and fire the events whose keys lie in the returned window.
class ParticleEmissionClock {
public:
    struct Settings {
        float duration = 1.f;
        bool loopForever = true;
        int loopCount = 1;
        bool continuous = true;
    };

    // The part of the emitter's life a frame crossed, in percent of the duration:
    // (fromPercent, toPercent]. `crossed` is false while paused or without a positive
    // duration (no emitter event fires then).
    struct Window {
        bool crossed = false;
        float fromPercent = 0.f;
        float toPercent = 0.f;
    };

    // Particles to add this frame, given the emission amount (time line 0, already capped by
    // the pool), the current life (continuous mode: rate = amount / life), the free slots
    // and the burst interval (time line 65; null when the emitter has none):
    // - bursts: the amount capped by the free slots, every frame without an interval, else
    //   once the burst counter has reached the interval (which restarts the counter);
    // - continuous: the emit counter grows by dt while the pool has room and pays for one
    //   particle per 1/rate seconds, at most the free slots; an empty emitter at elapsed 0
    //   always starts one particle.
    // The counters move as described even while paused, but nothing is added then (0).
    int emissionCount(float dt, int amount, float life, int freeSlots, const float* burstInterval,
                      const Settings& settings);

    // Elapsed time grows by dt (never below 0). Past the duration a finite emitter counts a
    // loop and starts its time again (unless paused) and pauses once its loops are done; a
    // looping one restarts its time and counters.
    Window advance(float dt, const Settings& settings);

    // Calls fn(event) for each event whose key (percent) lies in the window, in list order
    // (ascending keys): each event fires once per crossing of its key.
    template <typename F>
    static void forEachCrossedEvent(const std::vector<EventData>& events, const Window& window, F&& fn)
    {
        if (!window.crossed) return;
        for (const EventData& event : events) {
            if (event.key > window.fromPercent && event.key <= window.toPercent) fn(event);
        }
    }

    // Everything back to the start, not paused.
    void reset();
    // Paused, with the elapsed time at the duration and every loop done.
    void stop(const Settings& settings);

    bool isPaused() const { return _paused; }
    void setPaused(bool paused) { _paused = paused; }
    float getElapsed() const { return _elapsed; }
    float getEmitCounter() const { return _emitCounter; }
    float getBurstCounter() const { return _burstCounter; }
    int getLoopsDone() const { return _loopsDone; }

private:
    float _elapsed = 0.f;
    float _previousElapsed = 0.f;
    float _emitCounter = 0.f;
    float _burstCounter = 0.f;
    int _loopsDone = 0;
    bool _paused = false;
};

} // namespace cc
