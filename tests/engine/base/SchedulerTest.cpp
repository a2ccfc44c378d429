/*
 * Steps a Scheduler by hand with a fixed time step and checks which callbacks run, in which frame
 * and with what elapsed time. Per-frame updates are identified by their target and ordered by
 * priority, while timers are identified by target and key and run after the updates. FireLog and
 * runFrames work together to number the frames, so the timing tests can compare whole lists of
 * firing frames. The later tests change the scheduler from inside its own callbacks.
 */
#include "engine/base/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Scheduler;

namespace {

constexpr float kFrame = 1.f / 60.f;

// Frames (1-based) on which a timer fired, and the dt it received.
struct FireLog {
    std::vector<int> frames;
    std::vector<float> elapsed;
    // Advanced by runFrames, not by the callback, so paused or silent frames are counted too.
    int frame = 0;
    // The returned function keeps a pointer to this log, which must stay in place while the timer
    // can fire.
    std::function<void(float)> recorder()
    {
        return [this](float dt) {
            frames.push_back(frame);
            elapsed.push_back(dt);
        };
    }
};

void runFrames(Scheduler& scheduler, FireLog& log, int frames, float dt = kFrame)
{
    for (int i = 0; i < frames; ++i) {
        // Raised before the update, so a callback in the first frame records 1.
        ++log.frame;
        scheduler.update(dt);
    }
}

// Only the addresses matter: each element stands for a separate target and its value is not used.
int targets[8];

} // namespace

TEST(Scheduler, UpdatesRunByPriorityThenSchedulingOrderThenTimers)
{
    Scheduler scheduler;
    std::vector<std::string> order;
    auto log = [&order](const char* name) { return [&order, name](float) { order.push_back(name); }; };
    // Scheduled first but expected after all the updates, to show that timers form a group of
    // their own.
    scheduler.schedule(log("timer1"), &targets[6], 0.f, false, "t");
    scheduler.scheduleUpdate(&targets[0], 5, false, log("p5"));
    scheduler.scheduleUpdate(&targets[1], -1, false, log("m1a"));
    scheduler.scheduleUpdate(&targets[2], 0, false, log("p0a"));
    scheduler.scheduleUpdate(&targets[3], 0, false, log("p0b"));
    scheduler.scheduleUpdate(&targets[4], -1, false, log("m1b"));
    scheduler.schedule(log("timer2"), &targets[5], 0.f, false, "t");
    scheduler.update(kFrame);
    // Lower priorities run first, and equal ones in the order they were scheduled.
    EXPECT_EQ(order, (std::vector<std::string>{"m1a", "m1b", "p0a", "p0b", "p5", "timer1", "timer2"}));

    // Rescheduling an update moves it behind the others of its new priority.
    order.clear();
    scheduler.scheduleUpdate(&targets[2], 0, false, log("p0a"));
    scheduler.update(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"m1a", "m1b", "p0b", "p0a", "p5", "timer1", "timer2"}));
}

TEST(Scheduler, IntervalsThatAreWholeFramesFireOnThatFrame)
{
    struct Case {
        float interval;
        int framesPerFire;
    };
    // 0.05 s is three frames of 1/60 s. The float sum may fall a hair short of the interval, and a
    // strict comparison would then fire a frame late. An interval of 0 means every frame.
    for (const Case& c : {Case{0.f, 1}, Case{0.05f, 3}, Case{0.1f, 6}, Case{0.2f, 12}, Case{0.5f, 30}, Case{1.f, 60}}) {
        Scheduler scheduler;
        FireLog log;
        scheduler.schedule(log.recorder(), &targets[0], c.interval, false, "k");
        runFrames(scheduler, log, 120);
        std::vector<int> expected;
        for (int f = c.framesPerFire; f <= 120; f += c.framesPerFire)
            expected.push_back(f);
        EXPECT_EQ(log.frames, expected) << "interval " << c.interval;
        // Each fire gets the time since the previous one.
        for (float e : log.elapsed)
            EXPECT_NEAR(e, c.framesPerFire * kFrame, 1e-5f);
    }
}

TEST(Scheduler, RepeatAndDelay)
{
    Scheduler scheduler;
    FireLog log;
    // First after 0.1 s (6 frames), then every 0.05 s (3 frames), three times in all.
    scheduler.schedule(log.recorder(), &targets[0], 0.05f, 2, 0.1f, false, "k");
    runFrames(scheduler, log, 30);
    // A repeat count of 2 means two more fires after the first, at 6, 6 + 3 and 6 + 6. The timer
    // then removes itself.
    EXPECT_EQ(log.frames, (std::vector<int>{6, 9, 12}));
    EXPECT_FALSE(scheduler.isScheduled("k", &targets[0]));
    ASSERT_EQ(log.elapsed.size(), 3u);
    // The first fire receives the delay as its elapsed time, not the interval.
    EXPECT_NEAR(log.elapsed[0], 0.1f, 1e-5f);
    EXPECT_NEAR(log.elapsed[1], 0.05f, 1e-5f);

    // A one-shot: repeat 0 with a delay.
    FireLog once;
    scheduler.schedule(once.recorder(), &targets[1], 0.f, 0, 0.5f, false, "once");
    runFrames(scheduler, once, 60);
    // 0.5 s is 30 frames, and the other 30 frames of the run bring no second fire.
    EXPECT_EQ(once.frames, (std::vector<int>{30}));
}

TEST(Scheduler, LargeStepFiresOncePerFrameAndCarriesTheRemainder)
{
    Scheduler scheduler;
    FireLog log;
    scheduler.schedule(log.recorder(), &targets[0], 0.05f, false, "k");
    // 0.03 per frame: elapsed 0.03, 0.06 (fire, keep 0.01), 0.04, 0.07 (fire, keep 0.02), ...
    runFrames(scheduler, log, 5, 0.03f);
    // In the fifth frame the kept 0.02 plus 0.03 reaches 0.05, so the timer fires in two frames
    // running.
    EXPECT_EQ(log.frames, (std::vector<int>{2, 4, 5}));
    // A step far longer than the interval still fires once.
    FireLog big;
    Scheduler other;
    other.schedule(big.recorder(), &targets[0], 0.05f, false, "k");
    runFrames(other, big, 2, 1.f);
    // Each step spans twenty intervals, but the missed fires are not made up for.
    EXPECT_EQ(big.frames, (std::vector<int>{1, 2}));
}

TEST(Scheduler, ReschedulingAKeyReplacesItAndRestartsItsTiming)
{
    Scheduler scheduler;
    FireLog first, second;
    scheduler.schedule(first.recorder(), &targets[0], 0.1f, false, "k");
    // Four of the six frames to the first fire have passed when the timer is replaced.
    runFrames(scheduler, first, 4);
    scheduler.schedule(second.recorder(), &targets[0], 0.1f, false, "k");
    second.frame = first.frame;
    runFrames(scheduler, second, 8);
    EXPECT_TRUE(first.frames.empty());
    // The six frames are counted afresh from frame 4, giving 10; carried-over time would have
    // fired at 6.
    EXPECT_EQ(second.frames, (std::vector<int>{10}));
    EXPECT_EQ(scheduler.getTimerCount(), 1u);
    // The same key on another target is another timer.
    scheduler.schedule([](float) {}, &targets[1], 0.1f, false, "k");
    EXPECT_EQ(scheduler.getTimerCount(), 2u);
}

TEST(Scheduler, PausedTargetsNeitherRunNorAccumulate)
{
    Scheduler scheduler;
    FireLog log;
    int updates = 0;
    scheduler.schedule(log.recorder(), &targets[0], 0.05f, false, "k");
    scheduler.scheduleUpdate(&targets[0], 0, false, [&](float) { ++updates; });
    runFrames(scheduler, log, 2);
    scheduler.pauseTarget(&targets[0]);
    // The log goes on numbering these ten frames although the target is paused.
    runFrames(scheduler, log, 10);
    EXPECT_TRUE(log.frames.empty());
    EXPECT_EQ(updates, 2);
    scheduler.resumeTarget(&targets[0]);
    runFrames(scheduler, log, 1);
    // Frame 13 is only the third active one: two frames before the pause and this one make up 0.05
    // s.
    EXPECT_EQ(log.frames, (std::vector<int>{13}));
    EXPECT_EQ(updates, 3);
    // Scheduling with `paused` set pauses the target.
    scheduler.scheduleUpdate(&targets[1], 0, true, [&](float) { ++updates; });
    EXPECT_TRUE(scheduler.isTargetPaused(&targets[1]));
}

TEST(Scheduler, CallbacksMayChangeTheSchedulerWhileItRuns)
{
    Scheduler scheduler;
    std::vector<std::string> order;
    // An update that removes itself, one that removes a later one, and one that adds another.
    scheduler.scheduleUpdate(&targets[0], 0, false, [&](float) {
        order.push_back("self");
        scheduler.unscheduleUpdate(&targets[0]);
    });
    scheduler.scheduleUpdate(&targets[1], 0, false, [&](float) {
        order.push_back("remover");
        // The target removed here comes later in the same pass, so it must be skipped in this very
        // frame, as must the timer on the next line.
        scheduler.unscheduleUpdate(&targets[2]);
        scheduler.unschedule("later", &targets[3]);
    });
    scheduler.scheduleUpdate(&targets[2], 0, false, [&](float) { order.push_back("removed"); });
    scheduler.scheduleUpdate(&targets[4], 0, false, [&](float) {
        order.push_back("adder");
        // Priority -10 would place it ahead of everything, but it starts only in the next frame,
        // where it does run first.
        scheduler.scheduleUpdate(&targets[5], -10, false, [&](float) { order.push_back("added"); });
        scheduler.unscheduleUpdate(&targets[4]);
    });
    scheduler.schedule([&](float) { order.push_back("later"); }, &targets[3], 0.f, false, "later");
    scheduler.schedule(
        [&](float) {
            order.push_back("timer");
            // Replacing itself: the replacement runs from the next frame.
            scheduler.schedule([&](float) { order.push_back("replacement"); }, &targets[6], 0.f, false, "t");
        },
        &targets[6], 0.f, false, "t");
    scheduler.update(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"self", "remover", "adder", "timer"}));
    order.clear();
    scheduler.update(kFrame);
    // The remover runs again, and unscheduling targets that are already gone has no effect.
    EXPECT_EQ(order, (std::vector<std::string>{"added", "remover", "replacement"}));
}

TEST(Scheduler, UnscheduleAllForTargetAndRefusals)
{
    Scheduler scheduler;
    // Scheduled as paused, so that the last check can see the paused mark vanish along with the
    // target.
    scheduler.scheduleUpdate(&targets[0], 0, true, [](float) {});
    scheduler.schedule([](float) {}, &targets[0], 1.f, false, "a");
    scheduler.schedule([](float) {}, &targets[0], 1.f, false, "b");
    scheduler.schedule([](float) {}, &targets[0], 1.f, false, ""); // refused: no key
    scheduler.schedule(nullptr, &targets[0], 1.f, false, "c");    // refused: no callback
    EXPECT_EQ(scheduler.getTimerCount(), 2u);
    // Removes both timers but leaves the update in place; unscheduleAllForTarget takes that as
    // well.
    scheduler.unscheduleAllTimersForTarget(&targets[0]);
    EXPECT_EQ(scheduler.getTimerCount(), 0u);
    EXPECT_TRUE(scheduler.isUpdateScheduled(&targets[0]));
    scheduler.unscheduleAllForTarget(&targets[0]);
    EXPECT_FALSE(scheduler.isUpdateScheduled(&targets[0]));
    EXPECT_FALSE(scheduler.isTargetPaused(&targets[0]));
}

TEST(Scheduler, ObjectUpdateCallsTheTargetsUpdate)
{
    // A plain struct with no engine base class: a matching update(float) is all that this form of
    // scheduleUpdate is given.
    struct Loader {
        Scheduler* scheduler;
        int frames = 0;
        void update(float)
        {
            // Done after three frames: unschedules itself.
            if (++frames == 3)
                scheduler->unscheduleUpdate(this);
        }
    };
    Scheduler scheduler;
    Loader loader{&scheduler};
    scheduler.scheduleUpdate(&loader, 0, false);
    for (int i = 0; i < 5; ++i)
        scheduler.update(kFrame);
    // Five frames are run, but the update removes itself during the third call and is not called
    // again.
    EXPECT_EQ(loader.frames, 3);
    EXPECT_FALSE(scheduler.isUpdateScheduled(&loader));
}
