/*
 * Tests an action that jolts a node around its starting position and puts it back when it ends or
 * is stopped. Strengths bound the offset on each axis, and an optional step rate limits how often
 * the node moves; without one it moves on each update.
 */
#include "qenCore/effect/Shake.h"

#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ShakeTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A fixed seed makes the random offsets repeat from run to run.
        engine::Random::seed(7);
        scene = engine::Scene::create();
        director().runWithScene(scene);
        director().stepFrame();
        node = engine::Node::create();
        node->setPosition(engine::Vec2(100.f, 200.f));
        scene->addChild(node);
    }
    void TearDown() override
    {
        node = nullptr;
        scene = nullptr;
        EngineTest::TearDown();
    }
    engine::RefPtr<engine::Scene> scene;
    engine::RefPtr<engine::Node> node;
};

TEST_F(ShakeTest, TenStepsPerSecondMoveAboutTenTimesThenPutTheNodeBack)
{
    engine::RefPtr<Shake> shake = Shake::create(1.f, 5.f, 3.f, 10.f);
    node->runAction(shake);
    int changes = 0;
    engine::Vec2 last = node->getPosition();
    // Stops one frame short of the full second, so the node is still shaking at each check.
    for (int frame = 0; frame < 59; ++frame) {
        director().stepFrame();
        const engine::Vec2 now = node->getPosition();
        EXPECT_LE(std::fabs(now.x - 100.f), 5.f);
        EXPECT_LE(std::fabs(now.y - 200.f), 3.f);
        if (now != last) ++changes;
        last = now;
    }
    // Ten steps per second mean one about every six frames. The margin of one allows for rounding
    // in the summed frame times.
    EXPECT_GE(shake->getMoveCount(), 9);
    EXPECT_LE(shake->getMoveCount(), 11);
    // Looser than the move count, since two random offsets in a row might be equal.
    EXPECT_GE(changes, 8);
    // The 60th frame completes the action, which must restore the exact position.
    director().stepFrame();
    EXPECT_EQ(node->getPosition(), engine::Vec2(100.f, 200.f));
}

TEST_F(ShakeTest, WithoutStepRateEveryUpdateMoves)
{
    // The short form takes the size of a negative strength, so -4 counts as 4.
    engine::RefPtr<Shake> shake = Shake::create(0.5f, -4.f);
    EXPECT_FLOAT_EQ(shake->getStrengthX(), 4.f);
    EXPECT_EQ(shake->getStepInterval(), 0.f);
    node->runAction(shake);
    director().runFrames(10);
    EXPECT_EQ(shake->getMoveCount(), 10);
    // Stopping early has to restore the position as well, not only a natural end.
    node->stopAllActions();
    EXPECT_EQ(node->getPosition(), engine::Vec2(100.f, 200.f));

    engine::RefPtr<Shake> back = Shake::create(1.f, 2.f, 6.f, 5.f)->reverse();
    EXPECT_FLOAT_EQ(back->getStrengthY(), -6.f);
    // Five steps per second give 0.2 s, and reversing leaves that interval alone while it negates
    // the strength.
    EXPECT_FLOAT_EQ(back->getStepInterval(), 0.2f);
}

} // namespace
