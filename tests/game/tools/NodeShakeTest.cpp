/*
 * Runs shake actions on a node resting at (100, 50), first by calling update() by hand and then
 * through the director's frames, and checks how far the node strays and where it ends. The fixture
 * gives each test a freshly reset director, a running scene that holds the node, and a fixed
 * random seed. After SetUp the tests do not place the node themselves, so any other position comes
 * from a shake.
 */
#include "game/tools/NodeShake.h"

#include "engine/base/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

class NodeShakeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        director.reset();
        scene = engine::Scene::create();
        director.runWithScene(scene.get());
        node = engine::Node::create();
        node->setPosition(100.f, 50.f);
        scene->addChild(node.get());
        // A fixed seed makes draws from the drand48 family repeat from run to run, so a broken
        // bound can be reproduced.
        srand48(5);
    }
    void TearDown() override { director.reset(); }

    engine::Director& director = engine::Director::getInstance();
    engine::RefPtr<engine::Scene> scene;
    engine::RefPtr<engine::Node> node;
};

TEST_F(NodeShakeTest, StartsStillGrowsWithinItsStrengthAndRestoresThePosition)
{
    engine::RefPtr<NodeShake> shake = NodeShake::createWithStrength(0.5f, 10.f, 4.f);
    shake->startWithTarget(node.get());
    shake->update(0.f);
    EXPECT_EQ(node->getPosition(), engine::Vec2(100.f, 50.f));
    shake->update(0.5f);
    // At progress 0.5 the bounds are half of each strength: 10 / 2 = 5 across and 4 / 2 = 2 up or
    // down.
    EXPECT_LE(std::fabs(node->getPositionX() - 100.f), 5.f);
    EXPECT_LE(std::fabs(node->getPositionY() - 50.f), 2.f);
    shake->stop();
    // The action never reached progress 1, so stop() itself has to put the node back.
    EXPECT_EQ(node->getPosition(), engine::Vec2(100.f, 50.f));

    node->runAction(NodeShake::create(0.5f, 10.f));
    // One frame may happen to show no offset, so movement is gathered over the whole run.
    bool moved = false;
    for (int frame = 0; frame < 40; ++frame) { // 0.5 s is 30 frames
        director.stepFrame();
        moved = moved || node->getPosition() != engine::Vec2(100.f, 50.f);
        EXPECT_LE(std::fabs(node->getPositionX() - 100.f), 10.f);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPosition(), engine::Vec2(100.f, 50.f));
}

TEST_F(NodeShakeTest, StoppedEarlyAndClonedShakes)
{
    // The node keeps the action alive while it runs, which is why a raw pointer is enough here.
    engine::Action* running = node->runAction(NodeShake::create(2.f, 30.f));
    running->setTag(9);
    // Ten frames are about a sixth of a second, well inside the 2 s duration.
    director.runFrames(10);
    node->stopActionByTag(9);
    EXPECT_EQ(node->getPosition(), engine::Vec2(100.f, 50.f));

    engine::RefPtr<NodeShake> original = NodeShake::create(1.f, 3.f);
    original->setTag(4);
    engine::RefPtr<NodeShake> copy = original->clone();
    EXPECT_EQ(copy->getDuration(), 1.f);
    EXPECT_EQ(copy->getTag(), 4);
}

} // namespace
