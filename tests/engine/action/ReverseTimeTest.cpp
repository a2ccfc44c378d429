/*
 * Checks an action that plays another one backwards by passing it 1 - t in place of t. A recording
 * action shows the values passed on, and a move shows the effect on a node.
 */
#include "ActionFixture.h"

#include "engine/action/Move.h"
#include "engine/action/ReverseTime.h"

namespace {

using actiontest::ActionFixture;
using actiontest::RecordingAction;

class ReverseTime : public ActionFixture {};

TEST_F(ReverseTime, PlaysTheActionBackwards)
{
    // Held here so that its recorded updates can be read after the node has dropped it.
    engine::RefPtr<RecordingAction> inner = RecordingAction::create(0.1f, &log);
    node->runAction(engine::ReverseTime::create(inner));
    EXPECT_EQ(framesUntilIdle(node), 6);
    ASSERT_EQ(inner->updates.size(), 6u);
    // The first of six frames has t = 1/6.
    EXPECT_NEAR(inner->updates.front(), 5.f / 6.f, 1e-5f);
    EXPECT_EQ(inner->updates.back(), 0.f);
    EXPECT_EQ(log.back(), "a stop");

    node->runAction(engine::ReverseTime::create(engine::MoveBy::create(0.1f, engine::Vec2(12.f, 0.f))));
    frames(3);
    // The move runs from its end to its start.
    EXPECT_NEAR(node->getPositionX(), 6.f, 1e-4f);
    frames(3);
    EXPECT_EQ(node->getPositionX(), 0.f);

    engine::RefPtr<engine::ReverseTime> reversed = engine::ReverseTime::create(engine::MoveBy::create(0.1f, engine::Vec2()));
    reversed->setTag(8);
    EXPECT_EQ(reversed->clone()->getTag(), 8);
    EXPECT_NE(dynamic_cast<engine::MoveBy*>(reversed->reverse()), nullptr);
    EXPECT_EQ(engine::ReverseTime::create(nullptr), nullptr);
}

} // namespace
