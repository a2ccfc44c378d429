/*
 * Runs interval actions on a live scene, one 1/60 s frame at a time, and checks when they start,
 * what progress they report and when they let go of their node. RecordingAction writes to the
 * fixture's log and to its own list of updates, and the tests read both after advancing time with
 * frames() or framesUntilIdle(). Running an action does not update it yet; the first progress
 * value comes with the next frame.
 */
#include "ActionFixture.h"

#include "engine/action/DelayTime.h"
#include "engine/action/Speed.h"

namespace {

using actiontest::ActionFixture;
using actiontest::kFrame;
using actiontest::RecordingAction;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ActionInterval : public ActionFixture {};

// An action ends on the frame where the accumulated 1/60 s steps reach its duration, even
// though the float sum of the steps misses it by a rounding error.
TEST_F(ActionInterval, EndsOnTheFrameItsDurationIsReached)
{
    struct Case {
        float duration;
        int frames;
    };
    // A duration between two frames ends on the later one: 0.025 s is 1.5 frames and takes 2. Even
    // a zero duration needs one frame.
    const Case cases[] = {{0.2f, 12}, {0.1f, 6}, {0.05f, 3}, {0.3f, 18}, {0.5f, 30}, {0.7f, 42},
                          {1.f, 60},  {1.5f, 90}, {3.3f, 198}, {0.01f, 1}, {0.f, 1},  {0.025f, 2}};
    for (const Case& c : cases) {
        log.clear();
        node->runAction(RecordingAction::create(c.duration, &log));
        // Waiting until the node is idle also keeps the cases apart, since the next action starts
        // on the same node.
        EXPECT_EQ(framesUntilIdle(node), c.frames) << "duration " << c.duration;
        EXPECT_EQ(log.back(), "a stop");
    }
}

TEST_F(ActionInterval, ReportsProgressEachFrameAndEndsWithExactlyOne)
{
    log.clear();
    // The node lets go of a finished action, so this reference keeps it alive for the checks that
    // follow.
    engine::RefPtr<RecordingAction> action = RecordingAction::create(0.2f, &log);
    node->runAction(action);
    frames(11);
    ASSERT_EQ(action->updates.size(), 11u);
    // 0.2 s is 12 frames, so update i carries (i + 1) / 12; the eleventh is about 0.917, and the
    // action is not done yet.
    for (std::size_t i = 0; i < 11; ++i)
        EXPECT_NEAR(action->updates[i], static_cast<float>(i + 1) / 12.f, 1e-5f);
    EXPECT_FALSE(action->isDone());
    frames(1);
    ASSERT_EQ(action->updates.size(), 12u);
    // Compared without tolerance, unlike the steps before it: the last value must be 1 itself, not
    // a rounded sum.
    EXPECT_EQ(action->updates.back(), 1.f);
    EXPECT_TRUE(action->isDone());
    EXPECT_EQ(log.front(), "a start");
    EXPECT_EQ(log.back(), "a stop");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionInterval, ZeroDurationUpdatesOnceWithOne)
{
    log.clear();
    engine::RefPtr<RecordingAction> action = RecordingAction::create(0.f, &log);
    EXPECT_FALSE(action->isDone()) << "not done before its first step";
    node->runAction(action);
    // The second frame would reveal an extra update if the action had not ended on the first.
    frames(2);
    EXPECT_EQ(action->updates, std::vector<float>{1.f});
}

TEST_F(ActionInterval, SpeedScalesTheFrameTime)
{
    log.clear();
    // At speed 2 the 0.2 s pass in 0.1 s, or 6 frames; at speed 0.5 they take 0.4 s, or 24 frames.
    node->runAction(engine::Speed::create(RecordingAction::create(0.2f, &log), 2.f));
    EXPECT_EQ(framesUntilIdle(node), 6);
    node->runAction(engine::Speed::create(RecordingAction::create(0.2f, &log), 0.5f));
    EXPECT_EQ(framesUntilIdle(node), 24);
    EXPECT_EQ(engine::Speed::create(nullptr, 1.f), nullptr);
}

TEST_F(ActionInterval, CloneIsFreshWithTheSameTag)
{
    log.clear();
    engine::RefPtr<RecordingAction> action = RecordingAction::create(0.5f, &log);
    action->setTag(42);
    node->runAction(action);
    // Gives the original some elapsed time, a target and updates, so the checks can tell whether
    // the clone took them over.
    frames(10);
    engine::RefPtr<RecordingAction> copy = action->clone();
    EXPECT_EQ(copy->getTag(), 42);
    EXPECT_EQ(copy->getDuration(), 0.5f);
    EXPECT_EQ(copy->getElapsed(), 0.f);
    EXPECT_EQ(copy->getTarget(), nullptr);
    EXPECT_TRUE(copy->updates.empty());

    engine::RefPtr<engine::DelayTime> delay = engine::DelayTime::create(0.3f);
    delay->setTag(9);
    engine::RefPtr<engine::DelayTime> back = delay->reverse();
    EXPECT_EQ(back->getDuration(), 0.3f);
    EXPECT_EQ(delay->clone()->getTag(), 9);
}

// The node is removed with clean-up while its action runs: the action is stopped once, is
// never updated again, and the node is freed once the last holder lets go.
TEST_F(ActionInterval, StopsWhenTheTargetIsRemovedWithCleanup)
{
    log.clear();
    engine::RefPtr<RecordingAction> action = RecordingAction::create(1.f, &log);
    engine::Node* child = engine::Node::create();
    scene->addChild(child);
    child->runAction(action);
    frames(3);
    // The test holds no reference to the child, so the pointer must not be used after this line.
    child->removeFromParent();
    frames(3);
    EXPECT_EQ(action->updates.size(), 3u);
    EXPECT_EQ(log.back(), "a stop");
    EXPECT_EQ(std::count(log.begin(), log.end(), "a stop"), 1);
    EXPECT_EQ(action->getTarget(), nullptr);
    EXPECT_EQ(action->getReferenceCount(), 1u) << "only this test holds the action";
}

TEST_F(ActionInterval, StopByTagStopsTheFirstOrAll)
{
    log.clear();
    for (int tag : {7, 8, 7}) {
        auto* action = RecordingAction::create(1.f, &log, "t" + std::to_string(tag));
        action->setTag(tag);
        node->runAction(action);
    }
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(7), 2u);
    // Stops one of the two actions tagged 7; the total falls from three to two.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(7), 1u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    // Brings the number tagged 7 back to two, so that stopping all of them differs from stopping
    // the first. The tag is set after the action has started, through the pointer runAction()
    // returns.
    node->runAction(RecordingAction::create(1.f, &log))->setTag(7);
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(7), 0u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_NE(node->getActionByTag(8), nullptr);
}

} // namespace
