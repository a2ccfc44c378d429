/*
 * Exercises the scene tree: drawing order, ownership, entering and leaving the running scene,
 * transforms, cascading colour, and components. The fixture starts a scene and steps one frame, so
 * a node added to that scene enters at once, and later frames drive its actions, timers and key
 * events. New nodes belong to a pool that is drained at the end of a frame, so tests that use a
 * detached node afterwards hold it in a RefPtr. Many tests change the tree from inside a callback,
 * where iteration and lifetime are most fragile.
 */
#include "engine/scene/Node.h"

#include "engine/action/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestActions.h"

#include <string>
#include <vector>

using namespace engine;
using testsupport::CountingAction;

namespace {

// A node that logs its draw by name.
class DrawLogNode : public Node {
public:
    // The node is handed to the autorelease pool, so the caller must add it to a parent or use it
    // before the pool is drained. The log is not owned and must outlive the node.
    static DrawLogNode* create(const std::string& name, std::vector<std::string>* log)
    {
        auto* node = new DrawLogNode(log);
        node->setName(name);
        node->autorelease();
        return node;
    }
    // The renderer is not touched, which lets drawOrder pass a null one.
    void draw(Renderer*, const Mat4&, uint32_t) override { _log->push_back(getName()); }

private:
    explicit DrawLogNode(std::vector<std::string>* log) : _log(log) {}
    std::vector<std::string>* _log;
};

class NodeTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        // The base SetUp comes first, because the lines after it need the director.
        EngineTest::SetUp();
        scene = Scene::create();
        director().runWithScene(scene);
        director().stepFrame();
    }
    // Visits the tree directly, without the director or a running scene. Clearing the log first
    // makes each result cover exactly one pass, and it is returned by value so that a later pass
    // can't change it.
    std::vector<std::string> drawOrder(Node* root)
    {
        log.clear();
        root->visit(nullptr, Mat4::identity(), 0);
        return log;
    }

    // A plain pointer: the director keeps the scene alive while it runs.
    Scene* scene = nullptr;
    std::vector<std::string> log;
};

// Rotations go through floating-point sine and cosine, so exact equality would fail on results
// such as 80.
void expectNear(const Vec2& actual, const Vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

} // namespace

TEST_F(NodeTest, ChildrenDrawByZOrderThenArrival)
{
    DrawLogNode* root = DrawLogNode::create("root", &log);
    root->addChild(DrawLogNode::create("a1", &log), 1);
    root->addChild(DrawLogNode::create("b0", &log), 0);
    root->addChild(DrawLogNode::create("c1", &log), 1);
    root->addChild(DrawLogNode::create("d-1", &log), -1);
    root->addChild(DrawLogNode::create("e0", &log), 0);
    // Negative z draws before the node itself, zero and above after it. Within z 0 and z 1 the
    // order of addition decides.
    EXPECT_EQ(drawOrder(root), (std::vector<std::string>{"d-1", "root", "b0", "e0", "a1", "c1"}));

    // Re-ordering to the same z moves a child behind its equals.
    root->reorderChild(root->getChildByName("a1"), 1);
    // Changing z on the child directly, without going through the parent, must still make the
    // parent sort again. With z 2 it moves from first among the later children to last.
    root->getChildByName("b0")->setLocalZOrder(2);
    EXPECT_EQ(drawOrder(root), (std::vector<std::string>{"d-1", "root", "e0", "c1", "a1", "b0"}));
    // Invisible subtrees are not drawn.
    root->getChildByName("c1")->setVisible(false);
    EXPECT_EQ(drawOrder(root), (std::vector<std::string>{"d-1", "root", "e0", "a1", "b0"}));
}

TEST_F(NodeTest, AddChildRefusesBadTreesAndLooksUpByTagAndName)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child, 3, 42);
    EXPECT_EQ(parent->getChildByTag(42), child);
    EXPECT_EQ(child->getLocalZOrder(), 3);
    // These four calls must be ignored. Accepting the third would close a loop in the tree, and
    // walking it would never end. The counts below show that neither node gained a child.
    parent->addChild(child);  // already has a parent
    parent->addChild(parent); // itself
    child->addChild(parent);  // its own ancestor
    parent->addChild(nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(child->getChildrenCount(), 0u);
    Node* named = Node::create();
    parent->addChild(named, 0, "named");
    EXPECT_EQ(parent->getChildByName<Node*>("named"), named);
    // The typed lookup checks the type of the node it finds, so a plain Node under that name gives
    // null when a Scene is asked for.
    EXPECT_EQ(parent->getChildByName<Scene*>("named"), nullptr);
    EXPECT_EQ(parent->getChildByName(""), nullptr);
    parent->removeChildByTag(42);
    parent->removeChildByName("named");
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTest, EnterAndExitPropagateToDescendants)
{
    std::vector<std::string> events;
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    for (auto [node, name] : {std::pair<Node*, const char*>{parent, "parent"}, {child, "child"}}) {
        // The name is copied into n because a lambda can't portably capture a structured binding.
        // The event list is captured by reference, as it outlives the calls.
        node->setOnEnterCallback([&events, n = name] { events.push_back(std::string("enter ") + n); });
        node->setOnExitCallback([&events, n = name] { events.push_back(std::string("exit ") + n); });
    }
    scene->addChild(parent);
    // No frame was stepped: adding to a running scene enters the subtree immediately.
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(parent->getScene(), scene);
    EXPECT_EQ(child->getScene(), scene);
    // Removal drops the parent's hold on the subtree, and the child is inspected afterwards
    // through plain pointers, so this reference keeps both alive.
    RefPtr<Node> keep(parent);
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->getScene(), nullptr);
    // The parent comes before the child in both directions, on exit as well as on enter.
    EXPECT_EQ(events, (std::vector<std::string>{"enter parent", "enter child", "exit parent", "exit child"}));
}

TEST_F(NodeTest, RemovalWithCleanupStopsEverythingOfTheSubtree)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int ticks = 0, keys = 0;
    auto* action = CountingAction::create(1.f);
    // Keeps the action readable after cleanup has made its manager let go of it.
    RefPtr<Action> keepAction(action);
    child->runAction(action);
    child->schedule([&](float) { ++ticks; }, "tick");
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [&](EventKeyboard::KeyCode, Event*) { ++keys; };
    director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, child);
    director().getInputQueue()->injectKey(EventKeyboard::KeyCode::KEY_BACK);
    // One frame delivers the queued key, steps the action and fires the timer, so each counter
    // goes to 1.
    director().stepFrame();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(action->steps(), 1);

    RefPtr<Node> keep(parent);
    parent->removeFromParent();
    // The same key again, with the listener's node gone: the count must stay at 1 over three more
    // frames.
    director().getInputQueue()->injectKey(EventKeyboard::KeyCode::KEY_BACK);
    director().runFrames(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(keys, 1);
    EXPECT_TRUE(action->stopped());
    EXPECT_FALSE(child->isScheduled("tick"));
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    // Cleanup has to unregister the listener, and not just leave it paused.
    EXPECT_FALSE(director().getEventDispatcher()->hasEventListener(EventListenerKeyboard::LISTENER_ID));
}

TEST_F(NodeTest, RemovalWithoutCleanupPausesAndReAddingResumes)
{
    Node* first = Node::create();
    Node* second = Node::create();
    scene->addChild(first);
    scene->addChild(second);
    Node* mover = Node::create();
    first->addChild(mover);
    int ticks = 0;
    auto* action = CountingAction::create(1.f);
    mover->runAction(action);
    mover->schedule([&](float) { ++ticks; }, "tick");
    director().runFrames(2);

    // Frames are stepped while the node has no parent. Without this reference it would be
    // destroyed when the pool is drained.
    RefPtr<Node> keep(mover);
    mover->removeFromParentAndCleanup(false);
    director().runFrames(2);
    EXPECT_EQ(action->steps(), 2); // paused while out of the scene
    EXPECT_EQ(ticks, 2);
    // A different parent on purpose: the paused work belongs to the node, not to its place in the
    // tree. Two steps from before plus three after make 5, with none caught up for the two frames
    // in between.
    second->addChild(mover);
    director().runFrames(3);
    EXPECT_EQ(action->steps(), 5);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(mover->getNumberOfRunningActions(), 1u);
}

// The action is being stepped when its callback removes the node it runs on, and the test holds no
// reference of its own. The manager therefore has to cope with its target and the action going
// away in the middle of a step.
TEST_F(NodeTest, NodeRemovingItselfFromItsOwnActionStopsCleanly)
{
    Node* node = Node::create();
    scene->addChild(node);
    int steps = 0, ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    node->runAction(CountingAction::create(1.f, [&, node](float) {
        if (++steps == 3)
            node->removeFromParent();
    }));
    director().runFrames(10);
    // Ten frames were run, but nothing steps after the third.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(ticks, 2); // the removal in frame 3's action step comes before its timers
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(director().getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(NodeTest, ScheduleBeforeEnteringWaitsUntilRunning)
{
    // Held here because frames run before the node has a parent.
    RefPtr<Node> node = Node::create();
    int ticks = 0;
    node->scheduleOnce([&](float) { ++ticks; }, 0.f, "once");
    director().runFrames(2);
    EXPECT_EQ(ticks, 0);
    scene->addChild(node);
    director().runFrames(2);
    // Two frames with a zero delay fire it once: the first runs it, and its key is free again
    // after that.
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(NodeTest, DestroyingANodeLeavesNothingRegistered)
{
    auto* dispatcher = director().getEventDispatcher();
    auto* scheduler = director().getScheduler();
    {
        RefPtr<Node> node = Node::create();
        node->scheduleUpdate();
        node->schedule([](float) {}, 1.f, "t");
        // A paused node is the harder case, since its registrations are idle yet must still be
        // found and removed.
        node->pause();
        auto* listener = EventListenerKeyboard::create();
        listener->onKeyReleased = [](EventKeyboard::KeyCode, Event*) {};
        dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
        node->addChild(Node::create());
        director().stepFrame(); // drain the pool; the RefPtr keeps the node
        // Only the keyed timer is counted here. The per-frame update has its own count, which is
        // checked below.
        EXPECT_EQ(scheduler->getTimerCount(), 1u);
    }
    // Leaving the block destroyed the node, which was never in a scene and never cleaned up by a
    // parent. This works only if no registration owns the node, as it could then never reach its
    // destructor.
    EXPECT_EQ(scheduler->getTimerCount(), 0u);
    EXPECT_EQ(scheduler->getUpdateCount(), 0u);
    EXPECT_EQ(dispatcher->getListenerCount(), 0u);
}

TEST_F(NodeTest, TransformsThroughRotatedScaledAnchoredParents)
{
    Node* parent = Node::create();
    parent->setContentSize(Size(100, 100));
    parent->setAnchorPoint(Vec2(0.5f, 0.5f));
    parent->setPosition(100, 100);
    parent->setRotation(90); // clockwise
    parent->setScale(2);
    Node* child = Node::create();
    child->setPosition(60, 50); // 10 right of the parent's centre
    parent->addChild(child);
    scene->addChild(parent);

    // The child sits (10, 0) from the parent's centre. Scaled by 2 that is (20, 0), and turned 90
    // degrees clockwise it is (0, -20), so it lands at (100, 80).
    expectNear(child->convertToWorldSpace(Vec2()), Vec2(100, 80));
    expectNear(parent->convertToNodeSpace(Vec2(100, 80)), Vec2(60, 50));
    expectNear(parent->convertToNodeSpaceAR(Vec2(100, 100)), Vec2(0, 0));
    // Measured from the anchor: (0, 25) doubles to (0, 50), turns to (50, 0) and is added to (100,
    // 100).
    expectNear(parent->convertToWorldSpaceAR(Vec2(0, 25)), Vec2(150, 100));
    Rect box = parent->getBoundingBox();
    // The 100 x 100 parent is doubled about its centre at (100, 100), and a quarter turn leaves a
    // square box unchanged, so it spans 0 to 200.
    EXPECT_NEAR(box.origin.x, 0.f, 1e-3f);
    EXPECT_NEAR(box.origin.y, 0.f, 1e-3f);
    EXPECT_NEAR(box.size.width, 200.f, 1e-3f);
    EXPECT_NEAR(box.size.height, 200.f, 1e-3f);
    // World and inverse agree.
    Vec2 p(37, -12);
    expectNear(child->convertToNodeSpace(child->convertToWorldSpace(p)), p);
}

TEST_F(NodeTest, SkewRotationSkewAndIgnoredAnchor)
{
    struct Case {
        const char* what;
        std::function<void(Node*)> set;
        Vec2 local, parent;
        // False where both axes end up on one line. At rotation skew x 90, for example, (10, 0)
        // and (0, 10) both map to (10, 0), so the matrix has no inverse to test.
        bool invertible = true;
    };
    const Case cases[] = {
        {"skew x 45 shears x by y", [](Node* n) { n->setSkewX(45); }, {0, 10}, {10, 10}},
        {"skew y 45 shears y by x", [](Node* n) { n->setSkewY(45); }, {10, 0}, {10, 10}},
        {"rotation skew x turns the y axis", [](Node* n) { n->setRotationSkewX(90); }, {0, 10}, {10, 0}, false},
        {"rotation skew x keeps the x axis", [](Node* n) { n->setRotationSkewX(90); }, {10, 0}, {10, 0}, false},
        {"rotation skew y turns the x axis", [](Node* n) { n->setRotationSkewY(90); }, {10, 0}, {0, -10}, false},
        {"scale x and y", [](Node* n) { n->setScale(2, 3); }, {1, 1}, {2, 3}},
        {"3D position keeps x, y", [](Node* n) { n->setPosition3D(Vec3(5, 6, 7)); }, {1, 1}, {6, 7}},
        {"anchor centre", [](Node* n) { n->setAnchorPoint(Vec2(0.5f, 0.5f)); n->setPosition(100, 100); },
         {0, 0}, {90, 90}},
        {"ignored anchor: position is the corner",
         [](Node* n) { n->setAnchorPoint(Vec2(0.5f, 0.5f)); n->setIgnoreAnchorPointForPosition(true); n->setPosition(100, 100); },
         {0, 0}, {100, 100}},
        {"3D rotation about y mirrors x at 180",
         [](Node* n) { n->setRotation3D(Vec3(0, 180, 0)); }, {10, 5}, {-10, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefPtr<Node> node = Node::create();
        // The size matters to the anchor cases: half of 20 is 10, so a centred anchor at (100,
        // 100) puts the corner at (90, 90), and an ignored one leaves it at (100, 100).
        node->setContentSize(Size(20, 20));
        c.set(node);
        expectNear(node->getNodeToParentAffineTransform().apply(c.local), c.parent);
        if (c.invertible)
            expectNear(node->convertToNodeSpace(c.parent), c.local);
    }
}

TEST_F(NodeTest, VisitComputesWorldTransformsWhenSomethingChanged)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    struct Probe : Node {
        Mat4 seen;
        void draw(Renderer*, const Mat4& t, uint32_t) override { seen = t; }
    };
    auto* probe = new Probe;
    probe->autorelease();
    child->addChild(probe);
    parent->setPosition(10, 0);
    director().stepFrame();
    // Elements 12 and 13 hold the x and y translation of the column-major matrix.
    EXPECT_FLOAT_EQ(probe->seen.m[12], 10.f);
    // Only the topmost node moves. The nodes between it and the probe are unchanged, so the change
    // has to be carried down through them.
    parent->setPosition(30, 5);
    director().stepFrame();
    EXPECT_FLOAT_EQ(probe->seen.m[12], 30.f);
    EXPECT_FLOAT_EQ(probe->seen.m[13], 5.f);
}

TEST_F(NodeTest, OpacityAndColourCascade)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    child->setOpacity(128);
    // Opacities multiply as fractions of 255: 128 * 128 / 255 = 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    // The child does not cascade, so the grandchild keeps its own.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
    // Turning the flag on updates the descendants at once, without a frame in between.
    child->setCascadeOpacityEnabled(true);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    // A child added to a cascading parent picks the parent's opacity up; removed, it drops it.
    Node* late = Node::create();
    late->setOpacity(255);
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    RefPtr<Node> keep(late);
    late->removeFromParent();
    EXPECT_EQ(late->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(false);
    // With the cascade off, the child falls back to its own 128, which the displayed value never
    // overwrote.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);

    parent->setCascadeColorAndOpacityEnabled(true);
    parent->setColor(Color3B(255, 0, 128));
    child->setColor(Color3B(128, 255, 255));
    // Channel by channel: 128 * 255 / 255 = 128, 255 * 0 = 0 and 255 * 128 / 255 = 128. The
    // child's own colour stays as it was set.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 0, 128));
    EXPECT_EQ(child->getColor(), Color3B(128, 255, 255));
}

TEST_F(NodeTest, ComponentsFollowTheirNode)
{
    struct Recorder : Component {
        // Must be set before the component is added, since onAdd already writes through it.
        std::vector<std::string>* log;
        void onAdd() override { log->push_back("add"); }
        void onRemove() override { log->push_back("remove"); }
        void onEnter() override { log->push_back("enter"); }
        void onExit() override { log->push_back("exit"); }
        void update(float) override { log->push_back("update"); }
    };
    std::vector<std::string> events;
    auto* component = new Recorder;
    component->log = &events;
    component->setName("rec");
    component->autorelease();
    Node* node = Node::create();
    EXPECT_TRUE(node->addComponent(component));
    auto* twin = Component::create();
    twin->setName("rec");
    EXPECT_FALSE(node->addComponent(twin)); // the name is taken
    EXPECT_EQ(node->getComponent("rec"), component);
    scene->addChild(node);
    director().stepFrame();
    RefPtr<Node> keep(node);
    // Without cleanup the component stays on the node and only sees an exit. Its removal is then a
    // separate event, which makes the order of the two visible.
    node->removeFromParentAndCleanup(false);
    EXPECT_TRUE(node->removeComponent("rec"));
    EXPECT_FALSE(node->removeComponent("rec"));
    EXPECT_EQ(events, (std::vector<std::string>{"add", "enter", "update", "exit", "remove"}));
}

TEST_F(NodeTest, RemoveAllChildrenKeepsChildrenAddedByExitCallbacks)
{
    Node* parent = Node::create();
    scene->addChild(parent);
    Node* leaving = Node::create();
    Node* other = Node::create();
    parent->addChild(leaving);
    parent->addChild(other);
    Node* replacement = Node::create();
    // The parent's list of children grows while removeAllChildren is still working through it. The
    // call must take away only the children that were there when it began.
    leaving->setOnExitCallback([parent, replacement] { parent->addChild(replacement); });
    RefPtr<Node> keepLeaving(leaving), keepOther(other);
    parent->removeAllChildren();
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(parent->getChildren()[0], replacement);
    // The parent never left the scene, so a child added during the removal enters at once and
    // stays running.
    EXPECT_TRUE(replacement->isRunning());
    EXPECT_EQ(leaving->getParent(), nullptr);
    EXPECT_EQ(other->getParent(), nullptr);
    EXPECT_FALSE(other->isRunning());
}

TEST_F(NodeTest, ExitCallbackRemovingTheNodeItselfIsHarmless)
{
    Node* node = Node::create();
    scene->addChild(node);
    int exits = 0;
    node->setOnExitCallback([node, &exits] {
        ++exits;
        // This asks for the removal that is already in progress. The nested call must not run the
        // exit callback again, or exits would pass 1 and the recursion might not end.
        node->removeFromParent();
    });
    scene->removeChild(node);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // The extra frame drains the pool with the node already out of the scene, so a reference
    // released twice would come to light here.
    director().stepFrame();
}
