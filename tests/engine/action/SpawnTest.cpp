/*
 * Checks actions that run at the same time on one node. The group lasts as long as its longest
 * member, and shorter members are finished and stopped at their own end. Logged calls show the
 * order of events, and a move paired with a fade shows that reversing and cloning act on all
 * members.
 */
#include "ActionFixture.h"

#include "engine/action/CallFunc.h"
#include "engine/action/Fade.h"
#include "engine/action/Move.h"
#include "engine/action/Scale.h"
#include "engine/action/Spawn.h"

namespace {

using actiontest::ActionFixture;
using actiontest::RecordingAction;

class Spawn : public ActionFixture {};

TEST_F(Spawn, RunsTogetherAndFinishesTheShorterOnesOnTime)
{
    log.clear();
    int calls = 0;
    node->runAction(engine::Spawn::create(RecordingAction::create(0.2f, &log, "long"),
                                          RecordingAction::create(0.1f, &log, "short"),
                                          engine::CallFunc::create([&] { ++calls; })));
    // Both are started by runAction() itself, before a frame has passed.
    EXPECT_EQ(log, (std::vector<std::string>{"long start", "short start"}));
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(5);
    // At frame 6 the short action gets its final update and its stop at once, without waiting for
    // the long one.
    EXPECT_EQ(log[log.size() - 2], "short 1.000000");
    EXPECT_EQ(log.back(), "short stop");
    frames(5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(log.back(), "long stop");
    // The end of the group must not stop the short action again.
    EXPECT_EQ(std::count(log.begin(), log.end(), "short stop"), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Spawn, DurationReverseAndClone)
{
    node->setOpacity(0);
    // Held because reverse() and clone() are called on it after frames have passed.
    engine::RefPtr<engine::Spawn> spawn = engine::Spawn::create(
        engine::MoveBy::create(0.2f, engine::Vec2(20.f, 0.f)), engine::FadeIn::create(0.1f));
    spawn->setTag(3);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 0.2f);
    node->runAction(spawn->clone());
    frames(12);
    EXPECT_EQ(node->getPosition(), engine::Vec2(20.f, 0.f));
    EXPECT_EQ(node->getOpacity(), 255);
    engine::Spawn* back = spawn->reverse();
    ASSERT_NE(back, nullptr);
    node->runAction(back);
    frames(12);
    // Moves back by 20 while a fade-out takes the opacity from 255 to 0.
    EXPECT_EQ(node->getPosition(), engine::Vec2(0.f, 0.f));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(spawn->clone()->getTag(), 3);
    // One member that cannot be reversed makes the whole group return null.
    EXPECT_EQ(engine::Spawn::create(engine::ScaleTo::create(0.1f, 2.f))->reverse(), nullptr);
    EXPECT_EQ(engine::Spawn::create(std::vector<engine::FiniteTimeAction*>{nullptr}), nullptr);
}

} // namespace
