/*
 * Plays the hero skeleton's walk and attack on an AnimationState and checks the order of listener
 * calls and the resulting pose. The fixture writes what the state-wide listeners hear into one
 * log, so a test compares a whole sequence at once. The numbers rest on two clips: walk lasts 1 s,
 * moves the root 100 units per second and has events at 0.25 and 0.75; attack lasts 0.5 s, has one
 * event at 0.25 and turns the arm from 90 to 0 degrees.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/skeleton/Skeleton.h"

#include "tests/support/SkeletonFixture.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Records every (lastTime, time) it is applied with.
class RecordingTimeline : public Timeline {
public:
    explicit RecordingTimeline(std::vector<std::pair<float, float>>& calls) : _calls(calls) {}
    void apply(Skeleton&, float lastTime, float time, std::vector<SkeletonEvent>*) override
    {
        _calls.emplace_back(lastTime, time);
    }

private:
    // A reference, so the vector has to outlive the last apply call; the timeline itself belongs
    // to the skeleton data and may live longer.
    std::vector<std::pair<float, float>>& _calls;
};

class AnimationStateTest : public testsupport::SkeletonFixture {
protected:
    void SetUp() override
    {
        SkeletonFixture::SetUp();
        data = loadHero();
        ASSERT_NE(data, nullptr);
        skeleton = std::make_unique<Skeleton>(data);
        state = std::make_unique<AnimationState>(data);
        state->setStartListener([this](TrackEntry& e) { log.push_back("start " + e.getAnimation().getName()); });
        state->setEndListener([this](TrackEntry& e) { log.push_back("end " + e.getAnimation().getName()); });
        state->setCompleteListener([this](TrackEntry& e) { log.push_back("complete " + e.getAnimation().getName()); });
        state->setEventListener([this](TrackEntry& e, const SkeletonEvent& event) {
            char time[16];
            std::snprintf(time, sizeof time, "%.2f", static_cast<double>(event.time));
            log.push_back("event " + e.getAnimation().getName() + " " + event.data->name + "@" + time);
        });
    }

    // Update comes first because it advances time and switches to queued entries; apply then poses
    // the bones. Without the last call rootX would still read the world values of the step before.
    void step(float dt)
    {
        state->update(dt);
        state->apply(*skeleton);
        skeleton->updateWorldTransform();
    }
    void steps(int n, float dt)
    {
        for (int i = 0; i < n; ++i)
            step(dt);
    }
    float rootX() const { return skeleton->findBone("root")->getWorldX(); }
    int count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }

    std::shared_ptr<SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> state;
    Log log;
};

} // namespace

TEST_F(AnimationStateTest, LoopCompletesEachLoopWithEventsOnBothSidesOfTheWrap)
{
    ASSERT_NE(state->setAnimation(0, "walk", true), nullptr);
    steps(2, 0.7f); // 0 → 0.7, then 0.7 → 1.4 (0.4 into the second loop)
    EXPECT_EQ(log, (Log{"start walk", "event walk step@0.25", "event walk step@0.75", "complete walk",
                        "event walk step@0.25"}));

    log.clear();
    state->setAnimation(0, "walk", true);
    // Ten whole loops and half of an eleventh, so the event at 0.25 is passed 11 times, the one at
    // 0.75 only 10.
    steps(630, 1.f / 60.f); // 10.5 s
    EXPECT_EQ(count("complete walk"), 10);
    EXPECT_EQ(count("event walk step@0.25"), 11);
    EXPECT_EQ(count("event walk step@0.75"), 10);
    EXPECT_EQ(count("end walk"), 1); // the first entry, replaced
    EXPECT_NEAR(rootX(), 50.f, 0.1f);
}

TEST_F(AnimationStateTest, PlayOnceCompletesOnceAndHoldsItsLastPose)
{
    TrackEntry* entry = state->setAnimation(0, "attack", false);
    steps(5, 0.2f);
    EXPECT_EQ(log, (Log{"start attack", "event attack hit@0.25", "complete attack"}));
    // With nothing queued the finished entry stays current and logs no end; its time is held at
    // 0.5 instead of running on to 1.
    EXPECT_EQ(state->getCurrent(0), entry);
    EXPECT_NEAR(skeleton->findBone("arm")->getWorldRotationX(), 0.f, 1e-3f);
    EXPECT_NEAR(entry->getAnimationTime(), 0.5f, 1e-6f);
}

TEST_F(AnimationStateTest, QueuedEntriesStartWhenTheirDelayIsReached)
{
    // Delay 0 means attack's end: 0.6 - 0.5 leaves walk 0.1 s, root at 10. Delay 0.2 and a step of
    // 0.25 leave 0.05 s, root at 5. Delay -0.1 means a start at 0.4, and 0.45 leaves 0.05 s again.
    // In the last two attack is replaced before its end, so no complete line appears; in the
    // second it is replaced before it is applied, so its event is missing too.
    const struct {
        const char* what;
        bool firstLoops;
        float delay;
        std::vector<float> steps;
        Log expected;
        float rootX; // walk's root x after the steps
    } cases[] = {
        {"after a play-once entry ends", false, 0.f, {0.3f, 0.3f},
         {"start attack", "event attack hit@0.25", "complete attack", "end attack", "start walk"}, 10.f},
        {"a positive delay counts from the previous start", false, 0.2f, {0.25f},
         {"start attack", "end attack", "start walk"}, 5.f},
        {"a negative delay starts before the end", false, -0.1f, {0.3f, 0.15f},
         {"start attack", "event attack hit@0.25", "end attack", "start walk"}, 5.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing logs an end line for the entry of the case before, so the log is emptied
        // afterwards.
        state->clearTracks();
        log.clear();
        state->setAnimation(0, "attack", c.firstLoops);
        TrackEntry* walk = state->addAnimation(0, "walk", true, c.delay);
        ASSERT_NE(walk, nullptr);
        for (float dt : c.steps)
            step(dt);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(state->getCurrent(0), walk);
        EXPECT_NEAR(rootX(), c.rootX, 1e-3f);
    }
}

TEST_F(AnimationStateTest, QueueAfterALoopWaitsForTheEndOfTheCurrentLoop)
{
    state->setAnimation(0, "walk", true);
    step(0.3f);
    TrackEntry* attack = state->addAnimation(0, "attack", false, 0.f);
    // Delay 0 is turned into a time on the walk entry: from 0.3 the running loop ends at 1. The
    // next steps reach 0.9, still walk, then 1.1.
    EXPECT_FLOAT_EQ(attack->getDelay(), 1.f);
    step(0.6f);
    EXPECT_NE(state->getCurrent(0), attack);
    step(0.2f);
    EXPECT_EQ(state->getCurrent(0), attack);
    EXPECT_EQ(log, (Log{"start walk", "event walk step@0.25", "event walk step@0.75", "complete walk", "end walk",
                        "start attack"}));
}

TEST_F(AnimationStateTest, AnEntryAddedToAnEmptyTrackWaitsForItsDelay)
{
    TrackEntry* walk = state->addAnimation(0, "walk", true, 0.5f);
    EXPECT_EQ(log, (Log{"start walk"}));
    step(0.3f);
    EXPECT_EQ(state->getCurrent(0), walk);
    // The entry is current while it waits and its delay counts down. The next 0.3 uses up the
    // remaining 0.2 and leaves 0.1 s of walk, root at 10.
    EXPECT_NEAR(walk->getDelay(), 0.2f, 1e-6f);
    EXPECT_FLOAT_EQ(rootX(), 0.f);
    step(0.3f);
    EXPECT_NEAR(rootX(), 10.f, 1e-3f);
}

TEST_F(AnimationStateTest, SetClearAndUnknownNames)
{
    state->setAnimation(0, "walk", true);
    step(0.5f);
    EXPECT_EQ(state->setAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(state->addAnimation(0, "fly", true, 0.f), nullptr);
    EXPECT_EQ(state->getCurrent(0)->getAnimation().getName(), "walk");

    state->setAnimation(0, "attack", false);
    state->addAnimation(0, "walk", true, 0.f);
    // The queued walk never started, so it gets no end line; only attack does.
    state->clearTrack(0);
    EXPECT_EQ(state->getCurrent(0), nullptr);
    step(1.f); // the dropped queue never starts; the pose stays
    EXPECT_NEAR(rootX(), 50.f, 1e-3f);

    state->setAnimation(0, "walk", true);
    state->setAnimation(2, "attack", false);
    // Filling track 2 also makes an empty track 1, so the count is the highest number plus one.
    EXPECT_EQ(state->getTrackCount(), 3u);
    state->clearTracks();
    EXPECT_EQ(state->getCurrent(0), nullptr);
    EXPECT_EQ(state->getCurrent(2), nullptr);
    EXPECT_EQ(log, (Log{"start walk", "event walk step@0.25", "end walk", "start attack", "end attack",
                        "start walk", "start attack", "end walk", "end attack"}));
    EXPECT_EQ(state->getCurrent(7), nullptr);
    EXPECT_EQ(state->setAnimation(100000, "walk", true), nullptr); // absurd track numbers are refused
}

TEST_F(AnimationStateTest, TimeScalesOfStateAndEntryMultiply)
{
    TrackEntry* walk = state->setAnimation(0, "walk", true);
    state->setTimeScale(2.f);
    walk->setTimeScale(0.5f);
    step(0.25f);
    // 0.25 * 2 * 0.5 = 0.25 s, root at 25; then 0.05 * 2 * 2 adds 0.2 s, root at 45. Time already
    // played is not rescaled.
    EXPECT_NEAR(rootX(), 25.f, 1e-3f);
    walk->setTimeScale(2.f);
    step(0.05f);
    EXPECT_NEAR(rootX(), 45.f, 1e-3f);
}

TEST_F(AnimationStateTest, BreakingALoopFinishesTheLoopBeingPlayed)
{
    TrackEntry* walk = state->setAnimation(0, "walk", true);
    steps(9, 0.25f); // 2.25 s: two loops done
    EXPECT_EQ(count("complete walk"), 2);
    // The entry has run 2.25 s by now. Holding that at the 1 s duration would jump the root to 100
    // at once; instead the third loop plays on from 0.25, to 75 and then 100.
    walk->setLoop(false);
    EXPECT_FALSE(walk->getLoop());
    step(0.5f);
    EXPECT_NEAR(rootX(), 75.f, 1e-3f);
    EXPECT_EQ(count("complete walk"), 2);
    step(0.5f);
    EXPECT_NEAR(rootX(), 100.f, 1e-3f);
    steps(5, 0.5f);
    EXPECT_EQ(count("complete walk"), 3);
    EXPECT_EQ(count("end walk"), 0);
}

TEST_F(AnimationStateTest, CustomTimelineSeesEachStepIncludingTheLoopWrap)
{
    std::vector<std::pair<float, float>> calls;
    data->findAnimation("walk")->addTimeline(std::make_unique<RecordingTimeline>(calls));
    EXPECT_FLOAT_EQ(data->findAnimation("walk")->getDuration(), 1.f);
    state->setAnimation(0, "walk", true);
    steps(4, 0.3f);
    // One call per step, also across the wrap: 0.9 + 0.3 = 1.2 arrives as (0.9, 0.2), so a
    // timeline must read a lastTime above time as a wrap. The first call's -1 lies before a key at
    // time 0.
    const std::vector<std::pair<float, float>> expected = {{-1.f, 0.3f}, {0.3f, 0.6f}, {0.6f, 0.9f}, {0.9f, 0.2f}};
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_NEAR(calls[i].first, expected[i].first, 1e-4f) << i;
        EXPECT_NEAR(calls[i].second, expected[i].second, 1e-4f) << i;
    }

    calls.clear();
    data->findAnimation("attack")->addTimeline(std::make_unique<RecordingTimeline>(calls));
    state->setAnimation(0, "attack", false);
    steps(3, 0.3f); // a play-once animation stops at its end
    // Walk's recorder writes into the same vector, so 3 calls also show that the replaced entry is
    // no longer applied.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_NEAR(calls[1].second, 0.5f, 1e-6f);
    EXPECT_NEAR(calls[2].first, 0.5f, 1e-6f);
    EXPECT_NEAR(calls[2].second, 0.5f, 1e-6f);
}

TEST_F(AnimationStateTest, ListenersMayChangeTracksFromInsideACallback)
{
    TrackEntry* attack = state->setAnimation(0, "attack", false);
    // The entry's own listener runs before the state's. The switch made here logs its end and
    // start only after "complete attack", so notices raised inside a callback wait their turn.
    attack->setCompleteListener([this](TrackEntry& e) {
        log.push_back("entry complete " + e.getAnimation().getName());
        state->setAnimation(0, "walk", true);
    });
    steps(3, 0.2f);
    EXPECT_EQ(log, (Log{"start attack", "event attack hit@0.25", "entry complete attack", "complete attack",
                        "end attack", "start walk"}));
    ASSERT_NE(state->getCurrent(0), nullptr);
    EXPECT_EQ(state->getCurrent(0)->getAnimation().getName(), "walk");

    log.clear();
    state->getCurrent(0)->setEventListener([this](TrackEntry&, const SkeletonEvent&) { state->clearTracks(); });
    steps(3, 0.2f);
    EXPECT_EQ(log, (Log{"event walk step@0.25", "end walk"}));
    EXPECT_EQ(state->getCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, TracksReportInTrackOrder)
{
    // Track 1 is filled first, so the order seen below can only come from the track numbers.
    state->setAnimation(1, "attack", false);
    state->setAnimation(0, "walk", true);
    log.clear();
    step(0.3f);
    EXPECT_EQ(log, (Log{"event walk step@0.25", "event attack hit@0.25"}));
    // The higher track is applied last: attack's arm rotation wins over walk's.
    EXPECT_NEAR(skeleton->findBone("arm")->getWorldRotationX(), 90.f - 54.f, 1e-3f);
}
