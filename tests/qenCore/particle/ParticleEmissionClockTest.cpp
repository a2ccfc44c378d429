/*
 * Drives the clock that decides how many particles an emitter adds per frame and where it stands
 * in its loop. A frame asks emissionCount first and then calls advance, which moves the time on
 * and returns the stretch of the loop just covered, in percent. That window is what
 * forEachCrossedEvent matches event keys against. Pausing silences both sides: no particles and no
 * events.
 */
#include "qenCore/particle/ParticleEmissionClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

using cc::ParticleEmissionClock;

// Frames of `dt` with particles that never die: what each frame adds to a pool of
// `capacity`.
std::vector<int> run(ParticleEmissionClock& clock, const ParticleEmissionClock::Settings& settings, int frames,
                     float dt, int amount, float life, int capacity, const float* interval)
{
    std::vector<int> added;
    int live = 0;
    for (int i = 0; i < frames; ++i) {
        // The amount is capped by the pool size, while the free slots shrink as particles are
        // added, since none die here.
        const int n = clock.emissionCount(dt, std::min(amount, capacity), life, capacity - live, interval, settings);
        live += n;
        added.push_back(n);
        // The clock moves on after the count is taken, so the first frame is asked at time zero.
        clock.advance(dt, settings);
    }
    return added;
}

ParticleEmissionClock::Settings bursts()
{
    ParticleEmissionClock::Settings settings;
    settings.continuous = false;
    // Far longer than the few seconds the tests run, so no loop end disturbs the counts.
    settings.duration = 100.f;
    return settings;
}

TEST(ParticleEmissionClockTest, BurstsKeepTheirIntervalAndTheFreeSlots)
{
    ParticleEmissionClock clock;
    const float interval = 0.5f;
    // Frames of 1/8 s: the counter reaches the interval on every fifth frame.
    const std::vector<int> added = run(clock, bursts(), 20, 0.125f, 10, 1.f, 25, &interval);
    // The pool of 25 takes 10, 10 and then the 5 that still fit; the burst due on the twentieth
    // frame finds no room. Frames of 1/8 s add up exactly in binary, so the fifth frame is not a
    // matter of rounding.
    const std::vector<int> expected = {0, 0, 0, 0, 10, 0, 0, 0, 0, 10, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0};
    EXPECT_EQ(added, expected);

    ParticleEmissionClock everyFrame;
    // Without an interval a burst comes on each frame until the pool is full.
    EXPECT_EQ(run(everyFrame, bursts(), 4, 0.125f, 10, 1.f, 25, nullptr), (std::vector<int>{10, 10, 5, 0}));
    EXPECT_FLOAT_EQ(everyFrame.getBurstCounter(), 0.5f) << "the counter still runs";
}

TEST(ParticleEmissionClockTest, ContinuousRateIsAmountOverLife)
{
    ParticleEmissionClock::Settings settings;
    settings.duration = 100.f;
    ParticleEmissionClock clock;
    // 10 particles over a life of 2 s: one every 0.2 s, and one at once at the start.
    const std::vector<int> added = run(clock, settings, 20, 0.1f, 10, 2.f, 100, nullptr);
    EXPECT_EQ(added[0], 1);
    EXPECT_EQ(added[1], 1);
    EXPECT_EQ(added[2], 0);
    int total = 0;
    for (int n : added) total += n;
    // Twenty frames of 0.1 s cover 2 s, which gives 2 / 0.2 = 10 particles, plus the one at the
    // start.
    EXPECT_EQ(total, 11);

    ParticleEmissionClock full;
    // The amount is capped at 3, so over a life of 2 s one is due about every 0.67 s, and the pool
    // is full well before the thirty frames end.
    EXPECT_EQ(run(full, settings, 30, 0.1f, 10, 2.f, 3, nullptr).back(), 0);
    EXPECT_EQ(full.emissionCount(0.1f, 3, 2.f, 0, nullptr, settings), 0);
    EXPECT_LT(full.getEmitCounter(), 0.2f) << "a full pool saves no particles up";

    ParticleEmissionClock lifeless;
    // A life of 0 gives no rate to work with, but the particle due at the start still comes.
    EXPECT_EQ(run(lifeless, settings, 5, 0.1f, 10, 0.f, 100, nullptr), (std::vector<int>{1, 0, 0, 0, 0}));
}

TEST(ParticleEmissionClockTest, LoopCountPausesAndLoopingRestarts)
{
    ParticleEmissionClock::Settings settings;
    settings.duration = 1.f;
    settings.loopForever = false;
    settings.loopCount = 2;
    settings.continuous = false;
    ParticleEmissionClock clock;
    std::vector<ParticleEmissionClock::Window> windows;
    // A loop takes five frames here: four to reach 100 % and one to pass the end. Two loops need
    // ten, so the last of the twelve falls into the pause.
    for (int i = 0; i < 12; ++i) windows.push_back(clock.advance(0.25f, settings));
    EXPECT_TRUE(windows[0].crossed);
    EXPECT_EQ(windows[0].fromPercent, 0.f);
    EXPECT_EQ(windows[0].toPercent, 25.f);
    EXPECT_EQ(windows[3].toPercent, 100.f);
    EXPECT_EQ(windows[4].fromPercent, 100.f) << "the frame that passes the end";
    EXPECT_EQ(windows[5].fromPercent, 0.f) << "then the next loop starts";
    EXPECT_EQ(clock.getLoopsDone(), 2);
    EXPECT_TRUE(clock.isPaused());
    EXPECT_FALSE(windows[11].crossed) << "no events while paused";
    // There are free slots and no interval, so an unpaused clock would burst here.
    EXPECT_EQ(clock.emissionCount(0.25f, 10, 1.f, 10, nullptr, settings), 0);

    settings.loopForever = true;
    ParticleEmissionClock looping;
    // Forty frames are about eight loops, well past the loopCount of 2, which does not count while
    // loopForever is set.
    for (int i = 0; i < 40; ++i) looping.advance(0.25f, settings);
    EXPECT_FALSE(looping.isPaused());
    EXPECT_LE(looping.getElapsed(), 1.f);

    // Stopping puts the clock at its end: the elapsed time becomes the duration and the loops done
    // become loopCount, even for an endless emitter.
    looping.stop(settings);
    EXPECT_TRUE(looping.isPaused());
    EXPECT_EQ(looping.getElapsed(), 1.f);
    EXPECT_EQ(looping.getLoopsDone(), 2);
    looping.reset();
    EXPECT_FALSE(looping.isPaused());
    EXPECT_EQ(looping.getElapsed(), 0.f);
    EXPECT_EQ(looping.getLoopsDone(), 0);
}

TEST(ParticleEmissionClockTest, EventsFireOncePerCrossingOfTheirKeys)
{
    ParticleEmissionClock::Settings settings;
    settings.duration = 2.f;
    std::vector<cc::EventData> events(4);
    const float keys[] = {0.f, 30.f, 50.f, 100.f};
    for (std::size_t i = 0; i < events.size(); ++i) {
        events[i].key = keys[i];
        // The number is the index of the key, so the fired list reads as positions in keys.
        events[i].number = static_cast<int>(i);
    }
    ParticleEmissionClock clock;
    std::vector<int> fired;
    // Frames of 0.2 s: 10 % of the life each; two full loops.
    for (int frame = 0; frame < 22; ++frame) {
        ParticleEmissionClock::forEachCrossedEvent(events, clock.advance(0.2f, settings),
                                                   [&](const cc::EventData& event) { fired.push_back(event.number); });
    }
    // The key at 0 % lies on the open end of the first window and is never crossed.
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3, 1, 2, 3}));

    clock.setPaused(true);
    fired.clear();
    // Twelve frames are more than a whole loop, so a running clock would have passed the keys
    // again.
    for (int frame = 0; frame < 12; ++frame) {
        ParticleEmissionClock::forEachCrossedEvent(events, clock.advance(0.2f, settings),
                                                   [&](const cc::EventData& event) { fired.push_back(event.number); });
    }
    EXPECT_TRUE(fired.empty());
}

} // namespace
