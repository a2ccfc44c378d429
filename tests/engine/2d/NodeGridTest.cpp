/*
 * Checks two container nodes by visiting them directly with a NullRenderer and no running scene.
 * For NodeGrid, the recorded draw commands show the order and the transform of what it draws. For
 * ParallaxNode, the visit itself places the children, so the tests set the parent's position,
 * visit, and only then read the child positions.
 */
#include "engine/2d/NodeGrid.h"

#include "engine/2d/ParallaxNode.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/NullRenderer.h"

#include "tests/support/EngineTest.h"
#include "tests/support/PictureWriter.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using NodeGridTest = testsupport::EngineTest;

TEST_F(NodeGridTest, DrawsItsTargetThenItsChildrenWithItsTransform)
{
    auto texture = testsupport::textureOf(testsupport::solidImage(4, 4, Color4B(255, 255, 255, 255)).get());
    NodeGrid* grid = NodeGrid::create(Rect(0.f, 0.f, 100.f, 100.f));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getGridRect(), Rect(0.f, 0.f, 100.f, 100.f));
    grid->setPosition(50.f, 0.f);
    Sprite* child = Sprite::createWithTexture(texture.get());
    child->setName("child");
    grid->addChild(child);
    Sprite* target = Sprite::createWithTexture(texture.get());
    target->setName("target");
    // With the anchor at its corner, the target's first corner lies on the grid's origin, so the
    // recorded (50, 0, 0) is the grid's transform alone.
    target->setAnchorPoint(Vec2());
    grid->setTarget(target);
    EXPECT_EQ(grid->getTarget(), target);

    NullRenderer recorder;
    grid->visit(&recorder, Mat4::identity(), kVisitTransformDirty);
    ASSERT_EQ(recorder.getRecords().size(), 2u);
    EXPECT_EQ(recorder.getRecords()[0].nodeName, "target");
    EXPECT_EQ(recorder.getRecords()[1].nodeName, "child");
    EXPECT_EQ(recorder.getRecords()[0].quad.corners[0].position, Vec3(50.f, 0.f, 0.f));

    grid->setTarget(nullptr);
    // The records are emptied so that the count covers the second visit only: with no target, just
    // the child is drawn.
    recorder.clear();
    grid->visit(&recorder, Mat4::identity(), kVisitTransformDirty);
    EXPECT_EQ(recorder.getRecords().size(), 1u);
}

TEST_F(NodeGridTest, ParallaxChildrenMoveByTheirRatio)
{
    ParallaxNode* parallax = ParallaxNode::create();
    Node* still = Node::create();
    Node* half = Node::create();
    Node* full = Node::create();
    parallax->addChild(still, 0, Vec2(0.f, 0.f), Vec2(10.f, 0.f));
    parallax->addChild(half, 1, Vec2(0.5f, 0.5f), Vec2(0.f, 20.f));
    parallax->addChild(full, 2, Vec2(1.f, 1.f), Vec2());
    full->setTag(7);

    parallax->setPosition(-100.f, 40.f);
    NullRenderer recorder;
    parallax->visit(&recorder, Mat4::identity(), kVisitTransformDirty);
    // A child sits at its offset minus the parent's position times (1 - ratio). For still that is
    // 10 + 100 = 110 and 0 - 40 = -40; for half it is 0 + 50 = 50 and 20 - 20 = 0; at ratio 1 the
    // offset alone remains.
    EXPECT_EQ(still->getPosition(), Vec2(110.f, -40.f)); // stays put on screen
    EXPECT_EQ(half->getPosition(), Vec2(50.f, 0.f));
    EXPECT_EQ(full->getPosition(), Vec2(0.f, 0.f));
    EXPECT_EQ(still->convertToWorldSpace(Vec2()), Vec2(10.f, 0.f));
    // In world space the parent's position is added back: -100 + 50 = -50 and 40 + 0 = 40.
    EXPECT_EQ(half->convertToWorldSpace(Vec2()), Vec2(-50.f, 40.f));

    // A child removed by any route is forgotten.
    half->removeFromParent();
    parallax->removeChildByTag(7);
    parallax->setPosition(0.f, 0.f);
    parallax->visit(&recorder, Mat4::identity(), kVisitTransformDirty);
    // With the parent at the origin the correction vanishes and the plain offset is left.
    EXPECT_EQ(still->getPosition(), Vec2(10.f, 0.f));
    EXPECT_EQ(half->getParent(), nullptr);
    EXPECT_EQ(full->getParent(), nullptr);
    EXPECT_EQ(parallax->getChildrenCount(), 1u);
}

} // namespace
