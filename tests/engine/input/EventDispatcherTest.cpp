/*
 * Checks who hears an input or custom event, in which order, and what stops it. Most tests attach
 * listeners that append to a shared log, queue keys or touches, step one frame so that the
 * director delivers them, and compare the log with the exact expected sequence. Custom events take
 * a shorter path, going straight to the dispatcher without a frame. Listeners tied to nodes are
 * ordered by drawing, the others by a fixed number, and several tests change the scene or the
 * listener set while an event is being delivered.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/input/EventCustom.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/EventTouch.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Starts each test with an empty running scene and an empty log. The helpers create the nodes and
// listeners, and handlers capture the fixture pointer, so they must not be called once the fixture
// is gone.
class EventDispatcherTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = Scene::create();
        director().runWithScene(scene);
        // Steps one frame with the new scene before any listener or input is added, so the tests
        // begin with the scene already running.
        director().stepFrame();
        dispatcher = director().getEventDispatcher();
    }

    // Returns a plain pointer that stays valid while the parent holds the node. A test that
    // removes the node must not use the pointer afterwards unless it has its own reference.
    Node* addNode(Node* parent, int z)
    {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    // A one-by-one listener that logs "<name> <phase>" and claims when `claim` says so.
    EventListenerTouchOneByOne* touchListener(const std::string& name, bool claim, bool swallow)
    {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The captures are copies, so the name and the answer stay fixed for this listener. Tests
        // needing other behaviour replace this handler and keep the logging ones below.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + " began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + " ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + " cancelled"); };
        return l;
    }

    // Logs just the bare name, and on release only, so one pressBack adds at most one entry per
    // listener.
    EventListenerKeyboard* keyListener(const std::string& name)
    {
        auto* l = EventListenerKeyboard::create();
        l->onKeyReleased = [this, name](EventKeyboard::KeyCode, Event*) { log.push_back(name); };
        return l;
    }

    void pressBack()
    {
        // The false marks the key as released, which is the half that the listeners from
        // keyListener react to. Nothing reaches the log until the frame is stepped.
        director().getInputQueue()->queueKey(EventKeyboard::KeyCode::KEY_BACK, false);
        director().stepFrame();
    }

    void touchDownMoveUp()
    {
        // All three phases are queued before a single frame, so they must be delivered one by one
        // in that order and not merged into the last state.
        auto* input = director().getInputQueue();
        input->injectTouchBegan(Vec2(10, 10));
        input->injectTouchMoved(Vec2(12, 10));
        input->injectTouchEnded(Vec2(12, 10));
        director().stepFrame();
    }

    Scene* scene = nullptr;
    EventDispatcher* dispatcher = nullptr;
    // Shared by all logging handlers, so it records the order between listeners and not just who
    // was called. Tests with several rounds clear it in between.
    std::vector<std::string> log;
};

} // namespace

TEST_F(EventDispatcherTest, FixedNegativeThenTopmostDrawnThenFixedPositive)
{
    // Drawing order is under a, a, over a, b: a child with negative z is drawn before its parent,
    // one with z 0 after it, and b follows the whole subtree of a. Delivery runs the other way,
    // topmost first: b, over a, a, under a.
    Node* a = addNode(scene, 0);
    Node* b = addNode(scene, 1);
    Node* underA = addNode(a, -1);
    Node* overA = addNode(a, 0);
    // Registration order is mixed on purpose of the check: priorities 3, -1, 1, -5, 1 must come
    // out as -5 and -1 before the node listeners, then 1, 1, 3. The two listeners with priority 1
    // keep the order in which they were added.
    dispatcher->addEventListenerWithFixedPriority(keyListener("fixed 3"), 3);
    dispatcher->addEventListenerWithSceneGraphPriority(keyListener("a"), a);
    dispatcher->addEventListenerWithFixedPriority(keyListener("fixed -1"), -1);
    dispatcher->addEventListenerWithSceneGraphPriority(keyListener("under a"), underA);
    dispatcher->addEventListenerWithFixedPriority(keyListener("fixed 1"), 1);
    dispatcher->addEventListenerWithSceneGraphPriority(keyListener("b"), b);
    dispatcher->addEventListenerWithFixedPriority(keyListener("fixed -5"), -5);
    dispatcher->addEventListenerWithSceneGraphPriority(keyListener("over a"), overA);
    dispatcher->addEventListenerWithFixedPriority(keyListener("fixed 1 later"), 1);
    pressBack();
    EXPECT_EQ(log, (std::vector<std::string>{"fixed -5", "fixed -1", "b", "over a", "a", "under a", "fixed 1",
                                             "fixed 1 later", "fixed 3"}));

    // Draw order changes are followed: a moves above b.
    log.clear();
    // Moving a from 0 to 5 lifts its children with it, so all three of its listeners now come
    // before b. The fixed ones keep their places.
    a->setLocalZOrder(5);
    pressBack();
    EXPECT_EQ(log, (std::vector<std::string>{"fixed -5", "fixed -1", "over a", "a", "under a", "b", "fixed 1",
                                             "fixed 1 later", "fixed 3"}));
}

TEST_F(EventDispatcherTest, PausedHiddenAndDetachedNodesGetNothing)
{
    Node* paused = addNode(scene, 0);
    Node* hiddenParent = addNode(scene, 0);
    Node* hidden = addNode(hiddenParent, 0);
    // Without a parent nothing else is shown to hold this node, so the RefPtr keeps it alive until
    // it joins the scene further down.
    RefPtr<Node> detached = Node::create();
    Node* live = addNode(scene, 0);
    for (auto [node, name] : {std::pair<Node*, const char*>{paused, "paused"}, {hidden, "hidden"},
                              {detached.get(), "detached"}, {live, "live"}})
        dispatcher->addEventListenerWithSceneGraphPriority(keyListener(name), node);
    auto* disabled = keyListener("disabled");
    disabled->setEnabled(false);
    dispatcher->addEventListenerWithFixedPriority(disabled, 1);
    paused->pause();
    // Hides the parent and not the node with the listener, so this also checks that being hidden
    // carries down to children.
    hiddenParent->setVisible(false);
    pressBack();
    EXPECT_EQ(log, (std::vector<std::string>{"live"}));

    log.clear();
    paused->resume();
    hiddenParent->setVisible(true);
    disabled->setEnabled(true);
    // Joining the scene is enough for the detached node's listener to start receiving; it is not
    // registered again.
    scene->addChild(detached);
    pressBack();
    // Four node listeners and the re-enabled fixed one. Just the count is checked, because most of
    // these nodes share the same z.
    EXPECT_EQ(log.size(), 5u);
    dispatcher->setEnabled(false);
    log.clear();
    pressBack();
    EXPECT_TRUE(log.empty());
}

TEST_F(EventDispatcherTest, ClaimingAndSwallowing)
{
    // One combination for the top listener and the full log it should lead to. The lower listener
    // claims without swallowing in each case, so differences come from the top one.
    struct Case {
        const char* what;
        bool topClaims, topSwallows;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"claimed and swallowed: the lower listener never hears of it", true, true,
         {"top began", "top moved", "top ended"}},
        {"claimed, not swallowed: both claim and both follow", true, false,
         {"top began", "low began", "top moved", "low moved", "top ended", "low ended"}},
        {"not claimed: swallowing does not matter", false, true, {"top began", "low began", "low moved", "low ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        // Listeners from the previous case would otherwise log as well. The old nodes stay in the
        // scene, but have no listeners left.
        dispatcher->removeAllEventListeners();
        Node* low = addNode(scene, 0);
        Node* top = addNode(scene, 1);
        dispatcher->addEventListenerWithSceneGraphPriority(touchListener("low", true, false), low);
        dispatcher->addEventListenerWithSceneGraphPriority(touchListener("top", c.topClaims, c.topSwallows), top);
        touchDownMoveUp();
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(EventDispatcherTest, SwallowSwitchedInsideBeganAppliesToThatTouch)
{
    Node* low = addNode(scene, 0);
    Node* top = addNode(scene, 1);
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener("low", true, false), low);
    auto* switching = touchListener("top", true, false);
    // Replaces the began handler only; the moved and ended handlers from touchListener still log.
    // The listener starts out not swallowing, so the missing "low began" shows that the flag is
    // read after the handler returns, not before.
    switching->onTouchBegan = [this, switching](Touch*, Event*) {
        log.push_back("top began");
        switching->setSwallowTouches(true);
        return true;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(switching, top);
    touchDownMoveUp();
    EXPECT_EQ(log, (std::vector<std::string>{"top began", "top moved", "top ended"}));
}

TEST_F(EventDispatcherTest, AllAtOnceListenersGetTheTouchesNotSwallowed)
{
    Node* top = addNode(scene, 1);
    auto* picky = EventListenerTouchOneByOne::create();
    picky->setSwallowTouches(true);
    // Claims (and so swallows) only the touch with id 1.
    picky->onTouchBegan = [](Touch* t, Event*) { return t->getID() == 1; };
    dispatcher->addEventListenerWithSceneGraphPriority(picky, top);
    // Collected by reference from the handler, so it must outlive the frame step below.
    std::vector<intptr_t> seen;
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [&seen](const std::vector<Touch*>& touches, Event*) {
        for (Touch* t : touches)
            seen.push_back(t->getID());
    };
    dispatcher->addEventListenerWithFixedPriority(all, 1);
    // One batch with three ids. The picky listener refuses 0 and 2 and claims 1, so the batch
    // listener gets a shortened list of 0 and 2 rather than losing the whole event.
    director().getInputQueue()->queueTouches(InputQueue::TouchPhase::BEGAN,
                                             {{0, 1.f, 1.f}, {1, 2.f, 2.f}, {2, 3.f, 3.f}});
    director().stepFrame();
    EXPECT_EQ(seen, (std::vector<intptr_t>{0, 2}));
    // Swallowing affects delivery alone: the input queue still counts all three touches as down,
    // since none has ended.
    EXPECT_EQ(director().getInputQueue()->activeTouchCount(), 3u);
}

TEST_F(EventDispatcherTest, OneListenerMayClaimSeveralTouches)
{
    Node* node = addNode(scene, 0);
    std::vector<intptr_t> ended;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchEnded = [&ended](Touch* t, Event*) { ended.push_back(t->getID()); };
    dispatcher->addEventListenerWithSceneGraphPriority(l, node);
    auto* input = director().getInputQueue();
    // Touches are told apart by id: 7 begins first but 8 ends first, giving {8, 7}. Id 9 has no
    // matching begin, so its end adds nothing.
    input->injectTouchBegan(Vec2(1, 1), 7);
    input->injectTouchBegan(Vec2(2, 2), 8);
    input->injectTouchEnded(Vec2(2, 2), 8);
    input->injectTouchEnded(Vec2(1, 1), 7);
    input->injectTouchEnded(Vec2(1, 1), 9); // never began: ignored
    director().stepFrame();
    EXPECT_EQ(ended, (std::vector<intptr_t>{8, 7}));
}

TEST_F(EventDispatcherTest, StopPropagationEndsTheDelivery)
{
    Node* low = addNode(scene, 0);
    Node* top = addNode(scene, 1);
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener("low", true, false), low);
    auto* stopper = touchListener("top", true, false);
    // Claims without swallowing, which would normally let "low" hear the touch too. The missing
    // "low began" is therefore due to stopPropagation.
    stopper->onTouchBegan = [this](Touch*, Event* e) {
        log.push_back("top began");
        e->stopPropagation();
        return true;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(stopper, top);
    // Surrounds the stopping listener with one on each side: priority -1 runs before node
    // listeners and is logged, priority 1 would run after them and is cut off.
    dispatcher->addEventListenerWithFixedPriority(keyListener("key first"), -1);
    auto* keyStopper = EventListenerKeyboard::create();
    keyStopper->onKeyReleased = [this](EventKeyboard::KeyCode, Event* e) {
        log.push_back("key stopper");
        e->stopPropagation();
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keyStopper, top);
    dispatcher->addEventListenerWithFixedPriority(keyListener("key last"), 1);
    director().getInputQueue()->injectTouchBegan(Vec2(1, 1));
    director().stepFrame();
    // The stopped touch must not affect the next event: the key still reaches "key first" and then
    // the stopper.
    pressBack();
    EXPECT_EQ(log, (std::vector<std::string>{"top began", "key first", "key stopper"}));
}

TEST_F(EventDispatcherTest, ListenersAddedOrRemovedDuringDispatch)
{
    auto* victim = keyListener("victim");
    // Removal may drop the dispatcher's reference, and victim is still used afterwards, both by
    // isRegistered and by the second key press. This reference keeps it valid.
    RefPtr<EventListener> keepVictim(victim);
    // Doubles as the flag that tells the handler whether it has already added its listener, so it
    // has to live outside the handler.
    EventListenerKeyboard* added = nullptr;
    auto* changer = EventListenerKeyboard::create();
    changer->onKeyReleased = [&, victim](EventKeyboard::KeyCode, Event*) {
        log.push_back("changer");
        // Runs on both presses, so the second call asks to remove a listener that is no longer
        // registered and must leave the rest untouched.
        dispatcher->removeEventListener(victim);
        if (!added) {
            added = keyListener("added");
            dispatcher->addEventListenerWithFixedPriority(added, -10);
        }
    };
    dispatcher->addEventListenerWithFixedPriority(changer, 1);
    dispatcher->addEventListenerWithFixedPriority(victim, 2);
    pressBack();
    // Removal counts at once, so victim is skipped although its turn was still to come. The
    // addition waits: "added" has priority -10 but first appears on the second press, ahead of
    // changer.
    EXPECT_EQ(log, (std::vector<std::string>{"changer"}));
    EXPECT_FALSE(victim->isRegistered());
    log.clear();
    pressBack();
    EXPECT_EQ(log, (std::vector<std::string>{"added", "changer"}));
}

TEST_F(EventDispatcherTest, NodeDestroyedByAnEarlierListenerIsSkipped)
{
    Node* doomed = addNode(scene, 0);
    Node* top = addNode(scene, 1);
    dispatcher->addEventListenerWithSceneGraphPriority(keyListener("doomed"), doomed);
    auto* killer = EventListenerKeyboard::create();
    // The pointer is captured without a reference and is dead after the removal, so this handler
    // may run just once. The test presses the key a single time.
    killer->onKeyReleased = [this, doomed](EventKeyboard::KeyCode, Event*) {
        log.push_back("killer");
        doomed->removeFromParent(); // the scene held the only reference
    };
    // The killer's node has the higher z, so it runs before the doomed listener within the same
    // event.
    dispatcher->addEventListenerWithSceneGraphPriority(killer, top);
    pressBack();
    EXPECT_EQ(log, (std::vector<std::string>{"killer"}));
}

TEST_F(EventDispatcherTest, CustomEventsByName)
{
    std::vector<std::string> got;
    dispatcher->addCustomEventListener("ping", [&got](EventCustom* e) {
        // User data is an untyped pointer, so sender and handler must agree on the type. The int
        // is read during the dispatch call, while value is still in scope.
        got.push_back("ping " + std::to_string(*static_cast<int*>(e->getUserData())));
    });
    // Added after the first "ping" listener but with priority -1, so it runs ahead of it. The log
    // reads "early", then "ping 7".
    auto* early = EventListenerCustom::create("ping", [&got](EventCustom*) { got.push_back("early"); });
    dispatcher->addEventListenerWithFixedPriority(early, -1);
    dispatcher->addCustomEventListener("pong", [&got](EventCustom*) { got.push_back("pong"); });
    int value = 7;
    dispatcher->dispatchCustomEvent("ping", &value);
    EXPECT_EQ(got, (std::vector<std::string>{"early", "ping 7"}));
    // Removes by event name, whichever way the listeners were added: both the plain one and
    // "early" go, while "pong" stays.
    dispatcher->removeCustomEventListeners("ping");
    got.clear();
    dispatcher->dispatchCustomEvent("ping", &value);
    dispatcher->dispatchCustomEvent("pong");
    EXPECT_EQ(got, (std::vector<std::string>{"pong"}));
}

TEST_F(EventDispatcherTest, RegistrationRefusals)
{
    auto* incomplete = EventListenerTouchOneByOne::create(); // no began handler
    dispatcher->addEventListenerWithFixedPriority(incomplete, 1);
    EXPECT_FALSE(incomplete->isRegistered());
    auto* once = keyListener("once");
    dispatcher->addEventListenerWithFixedPriority(once, 1);
    dispatcher->addEventListenerWithSceneGraphPriority(once, scene); // already registered
    dispatcher->addEventListenerWithSceneGraphPriority(keyListener("no node"), nullptr);
    // Four registrations were tried and one was accepted. The listener without a began handler,
    // the second registration of the same listener and the one with a null node are all refused.
    EXPECT_EQ(dispatcher->getListenerCount(), 1u);
    // A clone is a separate, unregistered listener with the same handlers.
    auto* copy = once->clone();
    EXPECT_FALSE(copy->isRegistered());
    // The clone takes the scene-graph place that its original was refused, so one key press logs
    // the copied name twice.
    dispatcher->addEventListenerWithSceneGraphPriority(copy, scene);
    pressBack();
    EXPECT_EQ(log, (std::vector<std::string>{"once", "once"}));
}

TEST_F(EventDispatcherTest, EndedTouchIsForgottenEvenByAListenerThatMissedTheEnd)
{
    Node* node = addNode(scene, 0);
    // Holds the touch beyond its end so that its reference count can still be read at the end of
    // the test.
    RefPtr<Touch> seen;
    auto* l = touchListener("node", true, false);
    l->onTouchBegan = [&seen](Touch* t, Event*) {
        seen = t;
        return true;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(l, node);
    director().getInputQueue()->injectTouchBegan(Vec2(1, 1));
    director().stepFrame();
    // Paused after claiming the touch, so the listener never hears of the end. The ended handler
    // from touchListener would have logged it.
    node->pause();
    director().getInputQueue()->injectTouchEnded(Vec2(1, 1));
    director().stepFrame();
    EXPECT_TRUE(log.empty()); // paused: no end delivered
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->getReferenceCount(), 1u); // nobody else holds the finished touch
}
