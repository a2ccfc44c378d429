#include "ActionFixture.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Place.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/action/Visibility.h"

namespace {

using actiontest::ActionFixture;

class InstantActions : public ActionFixture {};

TEST_F(InstantActions, ActOnTheirFirstFrame)
{
    using namespace engine;
    engine::Node* seen = nullptr;
    node->runAction(Hide::create());
    node->runAction(Place::create(Vec2(4.f, 5.f)));
    node->runAction(CallFuncN::create([&](engine::Node* n) { seen = n; }));
    EXPECT_TRUE(node->isVisible()) << "nothing happens before the frame";
    frames(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(4.f, 5.f));
    EXPECT_EQ(seen, node.get());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->runAction(Show::create());
    frames(1);
    EXPECT_TRUE(node->isVisible());
    node->runAction(ToggleVisibility::create());
    frames(1);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(InstantActions, ReverseAndClone)
{
    using namespace engine;
    EXPECT_NE(dynamic_cast<Hide*>(Show::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Show*>(Hide::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<ToggleVisibility*>(ToggleVisibility::create()->reverse()), nullptr);
    int calls = 0;
    CallFunc* call = CallFunc::create([&] { ++calls; });
    call->setTag(4);
    CallFunc* copy = call->clone();
    EXPECT_EQ(copy->getTag(), 4);
    node->runAction(copy);
    node->runAction(call->reverse());
    frames(1);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(RemoveSelf::create(false)->clone()->isCleanup());
    EXPECT_TRUE(RemoveSelf::create()->isCleanup());
}

// A sequence ending in a removal: the node leaves its parent on the frame the wait ends and,
// removed with clean-up, runs nothing after it; nothing keeps it alive afterwards.
TEST_F(InstantActions, RemoveSelfInASequence)
{
    using namespace engine;
    int after = 0;
    bool destroyed = false;
    struct Probe : engine::Node {
        explicit Probe(bool* flag) : destroyed(flag) {}
        ~Probe() override { *destroyed = true; }
        bool* destroyed;
    };
    auto* probe = new Probe(&destroyed);
    probe->init();
    scene->addChild(probe);
    probe->release();
    probe->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { ++after; })));
    frames(5);
    EXPECT_EQ(probe->getParent(), scene.get());
    frames(1);
    EXPECT_TRUE(destroyed) << "removed on the 6th frame and freed with the frame's pool";
    frames(2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene->getChildrenCount(), 1u);

    // Without clean-up the rest of the sequence still runs once the node is back in a scene.
    node->runAction(Sequence::create(RemoveSelf::create(false), CallFunc::create([&] { ++after; })));
    frames(1);
    EXPECT_EQ(node->getParent(), nullptr);
    scene->addChild(node);
    frames(1);
    EXPECT_EQ(after, 1);
}

// A call that removes its own node with clean-up stops the sequence mid-frame: the rest of
// the sequence never runs and nothing is stopped twice.
TEST_F(InstantActions, CallThatRemovesItsNode)
{
    using namespace engine;
    log.clear();
    engine::Node* child = engine::Node::create();
    scene->addChild(child);
    child->runAction(Sequence::create(CallFunc::create([&] { child->removeFromParent(); }),
                                      actiontest::RecordingAction::create(0.1f, &log)));
    frames(3);
    EXPECT_TRUE(log.empty());
}

} // namespace
