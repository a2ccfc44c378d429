/*
 * Checks actions run one after another: when each starts and ends, what one long frame does, and
 * how the whole reverses and clones. Some tests let the fixture advance frames of 1/60 s, while
 * one calls startWithTarget(), step() and stop() directly to choose its own time step. Recording
 * actions log their start, updates and stop, so the order of calls can be compared as text. An
 * eased sequence also checks that time running backwards or past the end still leaves the node in
 * the right place.
 */
#include "ActionFixture.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Ease.h"
#include "engine/action/Move.h"
#include "engine/action/Sequence.h"

namespace {

using actiontest::ActionFixture;
using actiontest::RecordingAction;

class Sequence : public ActionFixture {};

TEST_F(Sequence, CallAfterAMoveFiresInTheFrameTheMoveEnds)
{
    std::vector<int> firedAt;
    // The callbacks capture this loop counter by reference, so what they store is the number of
    // the frame being run.
    int frame = 0;
    node->runAction(engine::Sequence::create(engine::MoveBy::create(0.1f, engine::Vec2(60.f, 0.f)),
                                             engine::CallFunc::create([&] { firedAt.push_back(frame); }),
                                             engine::MoveBy::create(0.1f, engine::Vec2(0.f, 60.f)),
                                             engine::CallFunc::create([&] { firedAt.push_back(frame); })));
    engine::Vec2 atFiveFrames;
    engine::Vec2 atSixFrames;
    // Two frames more than the 12 needed, so that a call firing twice would show.
    for (frame = 1; frame <= 14; ++frame) {
        frames(1);
        if (frame == 5)
            atFiveFrames = node->getPosition();
        if (frame == 6)
            atSixFrames = node->getPosition();
    }
    EXPECT_EQ(firedAt, (std::vector<int>{6, 12}));
    // Five of six frames of a 60-unit move.
    EXPECT_NEAR(atFiveFrames.x, 50.f, 1e-3f);
    EXPECT_EQ(atSixFrames, engine::Vec2(60.f, 0.f));
    EXPECT_EQ(node->getPosition(), engine::Vec2(60.f, 60.f));
}

// One long frame covers several actions: each still gets start, update(1) and stop, in order.
TEST_F(Sequence, AFrameCoveringSeveralActionsFinishesEachInOrder)
{
    log.clear();
    engine::RefPtr<engine::Sequence> sequence =
        engine::Sequence::create(RecordingAction::create(0.05f, &log, "a"), RecordingAction::create(0.05f, &log, "b"),
                                 RecordingAction::create(0.5f, &log, "c"));
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.6f);
    sequence->startWithTarget(node);
    // The first two actions use up 0.1 s, and the remaining 0.1 s is a fifth of the 0.5 s of "c".
    sequence->step(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a 1.000000", "a stop", "b start", "b 1.000000", "b stop",
                                             "c start", "c 0.200000"}));
    log.clear();
    sequence->step(0.4f);
    EXPECT_TRUE(sequence->isDone());
    // Reaching the end does not stop the last action; that happens when the sequence itself is
    // stopped.
    EXPECT_EQ(log, (std::vector<std::string>{"c 1.000000"}));
    sequence->stop();
    EXPECT_EQ(log.back(), "c stop");
}

TEST_F(Sequence, CreateSkipsNullsAndAcceptsOneAction)
{
    log.clear();
    engine::Sequence* single = engine::Sequence::create(RecordingAction::create(0.1f, &log));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->getActions().size(), 1u);
    node->runAction(single);
    EXPECT_EQ(framesUntilIdle(node), 6);
    EXPECT_EQ(log.back(), "a stop");

    engine::Sequence* withNull =
        engine::Sequence::create({engine::DelayTime::create(0.1f), nullptr, engine::DelayTime::create(0.2f)});
    ASSERT_NE(withNull, nullptr);
    EXPECT_EQ(withNull->getActions().size(), 2u);
    // A closing null, as in lists that mark their end with one, adds nothing.
    engine::Sequence* terminated = engine::Sequence::create(engine::DelayTime::create(0.1f), nullptr);
    ASSERT_NE(terminated, nullptr);
    EXPECT_EQ(terminated->getActions().size(), 1u);
    // With only nulls nothing is left to run, so the result is the same as for an empty list.
    EXPECT_EQ(engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{nullptr}), nullptr);
    EXPECT_EQ(engine::Sequence::create(std::vector<engine::FiniteTimeAction*>{}), nullptr);
}

// An ease that overshoots the end and comes back moves the last action beyond its end and
// back; the earlier ones are not redone, and the node ends exactly where it should.
TEST_F(Sequence, EasedByAnOvershootingEaseEndsExactly)
{
    for (int ease = 0; ease < 3; ++ease) {
        node->setPosition(engine::Vec2());
        engine::ActionInterval* moves = engine::Sequence::create(engine::MoveBy::create(0.5f, engine::Vec2(100.f, 0.f)),
                                                                 engine::MoveBy::create(0.5f, engine::Vec2(0.f, 100.f)));
        // The three passes are back-out, elastic-out and back-in. The first two overshoot the end,
        // while the last one starts by going below zero.
        const engine::EaseFamily family = ease == 1 ? engine::EaseFamily::Elastic : engine::EaseFamily::Back;
        const engine::EaseMode mode = ease == 2 ? engine::EaseMode::In : engine::EaseMode::Out;
        engine::ActionInterval* eased = engine::createEase(family, mode, moves);
        node->runAction(eased);
        float lowestX = 0.f;
        for (int i = 0; i < 60; ++i) {
            frames(1);
            // Sampled on every frame, because the dip below the start is gone again by the end.
            lowestX = std::min(lowestX, node->getPositionX());
        }
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        EXPECT_FLOAT_EQ(node->getPositionX(), 100.f) << ease;
        EXPECT_FLOAT_EQ(node->getPositionY(), 100.f) << ease;
        if (ease == 2) {
            EXPECT_LT(lowestX, 0.f) << "back-in first pulls the first move below its start";
        }
    }
}

TEST_F(Sequence, ReverseAndClone)
{
    engine::RefPtr<engine::Sequence> there =
        engine::Sequence::create(engine::MoveBy::create(0.1f, engine::Vec2(30.f, 0.f)),
                                 engine::MoveBy::create(0.2f, engine::Vec2(0.f, 40.f)));
    there->setTag(5);
    // Made before the original runs, and held because 18 frames pass before it is used.
    engine::RefPtr<engine::Sequence> back = there->reverse();
    ASSERT_NE(back, nullptr);
    node->runAction(there);
    frames(18);
    EXPECT_EQ(node->getPosition(), engine::Vec2(30.f, 40.f));
    node->runAction(back);
    // The reverse begins with the 12-frame y move, so after eight frames x is untouched. The other
    // ten frames finish y and undo x.
    frames(8);
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-4f) << "the y move is undone first";
    frames(10);
    EXPECT_EQ(node->getPosition(), engine::Vec2(0.f, 0.f));

    // A copy runs on its own beside the original.
    engine::Node* other = engine::Node::create();
    scene->addChild(other);
    // Held because it waits six frames before it is run.
    engine::RefPtr<engine::Sequence> copy = there->clone();
    EXPECT_EQ(copy->getTag(), 5);
    node->runAction(there->clone());
    frames(6);
    other->runAction(copy);
    // The first copy has now had its full 18 frames. The second has had 12: six for the x move and
    // half of the y move, hence 20.
    frames(12);
    EXPECT_EQ(node->getPosition(), engine::Vec2(30.f, 40.f));
    EXPECT_NEAR(other->getPositionY(), 20.f, 1e-3f);

    // One action without a reverse leaves the whole sequence without one.
    EXPECT_EQ(engine::Sequence::create(engine::MoveTo::create(0.1f, engine::Vec2(1.f, 1.f)))->reverse(), nullptr);
}

} // namespace
