/*
 * Checks repeating an action a given number of times and repeating it until stopped. Most tests
 * wrap a short wait followed by a counter, or a relative move, and compare the count or position
 * after a known number of frames. At 1/60 s a frame, a round of 0.1 s takes six frames, so drift
 * between rounds shows up as a wrong count. Endless repeats are also placed inside sequences,
 * spawns and counted repeats, where they keep the holder from finishing.
 */
#include "ActionFixture.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Move.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Rotate.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"

namespace {

using actiontest::ActionFixture;
using actiontest::RecordingAction;

class Repeat : public ActionFixture {};

// One round: wait, then add one to the counter in the frame the wait ends. The callback keeps the
// pointer, so the counter must outlive the action.
engine::Sequence* tick(float wait, int* count)
{
    return engine::Sequence::create(engine::DelayTime::create(wait), engine::CallFunc::create([count] { ++*count; }));
}

TEST_F(Repeat, RunsTheGivenNumberOfTimesOnTime)
{
    int count = 0;
    node->runAction(engine::Repeat::create(tick(0.1f, &count), 3));
    // Entry i holds the count after frame i + 1, so the rounds ending at frames 6, 12 and 18
    // appear at indices 5, 11 and 17.
    std::vector<int> countsAt;
    for (int frame = 1; frame <= 20; ++frame) {
        frames(1);
        countsAt.push_back(count);
    }
    EXPECT_EQ(countsAt[4], 0);
    EXPECT_EQ(countsAt[5], 1);
    EXPECT_EQ(countsAt[11], 2);
    EXPECT_EQ(countsAt[16], 2);
    EXPECT_EQ(countsAt[17], 3);
    // Two more frames show that no fourth round follows.
    EXPECT_EQ(countsAt[19], 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Repeat, EachRepetitionRestartsAndFinishesTheAction)
{
    log.clear();
    node->runAction(engine::Repeat::create(RecordingAction::create(0.05f, &log), 2));
    // Two rounds of three frames each. Every round needs its own start, final update at 1 and
    // stop.
    frames(6);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a start"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a 1.000000"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a stop"), 2);

    // A relative move goes on from where the previous repetition ended.
    node->runAction(engine::Repeat::create(engine::MoveBy::create(0.1f, engine::Vec2(10.f, 0.f)), 3));
    // Three rounds of six frames, with no frame lost between them.
    EXPECT_EQ(framesUntilIdle(node), 18);
    EXPECT_EQ(node->getPositionX(), 30.f);
}

TEST_F(Repeat, ZeroLengthAndZeroTimes)
{
    int calls = 0;
    node->runAction(engine::Repeat::create(engine::CallFunc::create([&] { ++calls; }), 5));
    frames(1);
    // Rounds without length take no time, so all five fit into one frame.
    EXPECT_EQ(calls, 5);
    node->runAction(engine::Repeat::create(engine::CallFunc::create([&] { ++calls; }), 0));
    frames(1);
    // Zero times finishes without running the action at all.
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(engine::Repeat::create(nullptr, 2), nullptr);
}

TEST_F(Repeat, ReverseAndClone)
{
    engine::RefPtr<engine::Repeat> repeat = engine::Repeat::create(engine::MoveBy::create(0.1f, engine::Vec2(5.f, 0.f)), 4);
    repeat->setTag(11);
    engine::Repeat* copy = repeat->clone();
    EXPECT_EQ(copy->getTag(), 11);
    EXPECT_EQ(copy->getTimes(), 4u);
    node->runAction(copy);
    node->runAction(repeat->reverse());
    // Both run side by side for four rounds of six frames: +20 and -20.
    frames(24);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.f) << "two relative moves in opposite directions add up";
}

class RepeatForever : public ActionFixture {};

TEST_F(RepeatForever, KeepsExactRoundsUntilStopped)
{
    int count = 0;
    engine::RepeatForever* forever = engine::RepeatForever::create(tick(0.1f, &count));
    forever->setTag(1);
    node->runAction(forever);
    frames(60);
    EXPECT_EQ(count, 10);
    // The node still runs the action, which keeps this plain pointer valid.
    EXPECT_FALSE(forever->isDone());
    frames(600);
    // 660 frames in total make 110 rounds; a slip of one frame per round would leave far fewer.
    EXPECT_EQ(count, 110);
    node->stopActionByTag(1);
    frames(10);
    EXPECT_EQ(count, 110);

    // Rounds shorter than a frame carry their leftover time into the next round.
    node->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.025f, 9.f)));
    frames(30);
    // A round lasts 1.5 frames, so 30 frames hold 20 rounds of 9 degrees. Dropping the leftover
    // would cost two frames a round and give only 135.
    EXPECT_NEAR(node->getRotation(), 180.f, 1e-2f);
    node->stopAllActions();

    EXPECT_EQ(engine::RepeatForever::create(nullptr), nullptr);
}

// Leftover time never runs out when a round takes none, so repeating until the frame is used up
// would not end. One round per frame is the limit.
TEST_F(RepeatForever, ZeroLengthRoundRunsOncePerFrame)
{
    int calls = 0;
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(engine::CallFunc::create([&] { ++calls; }))));
    frames(4);
    EXPECT_EQ(calls, 4);
}

// Inside a sequence or a spawn it keeps going, and makes its holder endless.
TEST_F(RepeatForever, KeepsGoingInsideASequenceOrASpawn)
{
    int count = 0;
    int after = 0;
    engine::Sequence* sequence = engine::Sequence::create(engine::DelayTime::create(0.05f),
                                                          engine::RepeatForever::create(tick(0.1f, &count)),
                                                          engine::CallFunc::create([&] { ++after; }));
    EXPECT_TRUE(sequence->isEndless());
    node->runAction(sequence);
    // Three frames for the wait, then ten rounds of six. The call after the endless action is
    // never reached.
    frames(3 + 60);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();

    count = 0;
    engine::RefPtr<engine::Spawn> spawn = engine::Spawn::create(
        engine::MoveBy::create(0.1f, engine::Vec2(10.f, 0.f)), engine::RepeatForever::create(tick(0.1f, &count)));
    EXPECT_TRUE(spawn->isEndless());
    // The repeat would start its second round when the spawn ends. As it never does, the move is
    // not run again and x stays at 10 instead of reaching 20.
    node->runAction(engine::Repeat::create(spawn, 2));
    frames(6);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.f);
    frames(54);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.f) << "the move ran once; the spawn never ends";
    EXPECT_EQ(count, 10);
    EXPECT_FALSE(engine::Sequence::create(engine::DelayTime::create(1.f))->isEndless());
}

TEST_F(RepeatForever, ReverseAndClone)
{
    engine::RefPtr<engine::RepeatForever> forever =
        engine::RepeatForever::create(engine::MoveBy::create(0.1f, engine::Vec2(3.f, 0.f)));
    forever->setTag(2);
    EXPECT_EQ(forever->clone()->getTag(), 2);
    node->runAction(forever->clone());
    node->runAction(forever->reverse());
    // Five rounds each way cancel out.
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 0.f, 1e-4f);
    // A repeat can only be reversed if the action inside it can.
    EXPECT_EQ(engine::RepeatForever::create(engine::MoveTo::create(0.1f, engine::Vec2()))->reverse(), nullptr);
}

} // namespace
