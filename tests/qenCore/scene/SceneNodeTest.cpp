/*
 * Checks that a visit applies a SceneNode's stored scene position and forced z-order to the node
 * itself and calls the visit callback once.
 */
#include "qenCore/scene/SceneNode.h"

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Mat4.h"

#include <gtest/gtest.h>

namespace {

TEST(SceneNode, VisitFlipsTheScenePositionAndForcesItsZOrder)
{
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    const float height = director.getWinSize().height;

    engine::RefPtr<engine::Node> parent = engine::Node::create();
    engine::RefPtr<cc::SceneNode> node = cc::SceneNode::create();
    // Added with order 3 so that the forced -2 is a visible change after the visit.
    parent->addChild(node.get(), 3);
    node->setScenePosition({40.f, 100.f});
    node->setForceZOrder(-2);
    int visits = 0;
    node->setVisitCallback([&visits](cc::SceneNode*) { ++visits; });

    node->visit(nullptr, engine::Mat4(), 0);
    EXPECT_EQ(visits, 1);
    // Scene y runs down from the top, so 100 becomes height - 100; x is kept.
    EXPECT_EQ(node->getPosition(), engine::Vec2(40.f, height - 100.f));
    EXPECT_EQ(node->getLocalZOrder(), -2);
    director.reset();
}

} // namespace
