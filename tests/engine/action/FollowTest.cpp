/*
 * Runs an action that scrolls a node to follow one of its children, and another that feeds a
 * changing number to its target. Both tests start actions on nodes of the fixture, advance time
 * with frames() and then compare the node's state with values worked out by hand. A frame stands
 * for 1/60 s, so a one-second action takes 60 frames. The first test depends on the view set up
 * beforehand, because the follow positions are measured from its centre.
 */
#include "ActionFixture.h"

#include "engine/action/ActionTween.h"
#include "engine/action/Follow.h"
#include "engine/base/GLView.h"

namespace {

using actiontest::ActionFixture;

class Follow : public ActionFixture {
protected:
    void SetUp() override
    {
        ActionFixture::SetUp();
        engine::GLView* view = engine::GLView::createWithRect("game", engine::Rect(0, 0, 400, 800));
        // The design size equals the window size, so the centre is (200, 400) and positions need
        // no scaling.
        view->setDesignResolutionSize(400, 800, engine::ResolutionPolicy::EXACT_FIT);
        director().setOpenGLView(view);
    }
};

TEST_F(Follow, KeepsTheFollowedNodeCentredWithinTheWorld)
{
    engine::Node* hero = engine::Node::create();
    node->addChild(hero);
    hero->setPosition(engine::Vec2(300.f, 500.f));
    node->runAction(engine::Follow::create(hero));
    frames(1);
    // The node moves so that its child lands on the centre: (200 - 300, 400 - 500).
    EXPECT_EQ(node->getPosition(), engine::Vec2(-100.f, -100.f));

    node->stopAllActions();
    node->runAction(engine::Follow::create(hero, engine::Rect(0, 0, 450, 2000)));
    hero->setPosition(engine::Vec2(440.f, 100.f));
    frames(1);
    // Centring would need (-240, 300). The world is 50 wider than the view, so x stops at 400 -
    // 450 = -50, and y stops at 0.
    EXPECT_EQ(node->getPosition(), engine::Vec2(-50.f, 0.f)) << "the window stops at the world's edges";

    hero->removeFromParent();
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "done once the followed node has left";
    EXPECT_EQ(engine::Follow::create(nullptr), nullptr);
}

class ActionTween : public ActionFixture {};

TEST_F(ActionTween, DrivesANamedPropertyOfItsTarget)
{
    struct Gauge : engine::Node, engine::ActionTweenDelegate {
        void updateTweenAction(float value, const std::string& key) override
        {
            lastKey = key;
            lastValue = value;
        }
        std::string lastKey;
        float lastValue = 0.f;
    };
    auto* gauge = new Gauge();
    gauge->init();
    scene->addChild(gauge);
    // Drops the reference held since new, which leaves the scene as the owner.
    gauge->release();
    gauge->runAction(engine::ActionTween::create(1.f, "fill", 20.f, 80.f));
    frames(30);
    EXPECT_EQ(gauge->lastKey, "fill");
    // Halfway through, 20 + 0.5 * (80 - 20) = 50.
    EXPECT_NEAR(gauge->lastValue, 50.f, 1e-3f);
    frames(30);
    EXPECT_EQ(gauge->lastValue, 80.f);
    gauge->runAction(engine::ActionTween::create(1.f, "fill", 20.f, 80.f)->reverse());
    frames(60);
    EXPECT_EQ(gauge->lastValue, 20.f);
    node->runAction(engine::ActionTween::create(0.1f, "fill", 0.f, 1.f));
    EXPECT_EQ(framesUntilIdle(node), 6) << "a node without the delegate is left alone";
}

} // namespace
