/*
 * Drives the Director frame by frame in virtual time and checks what each frame does and in which
 * order. Work enters through the main thread queue, the input queue, the scheduler and the
 * actions, and the tests log or count when it comes out. Scene changes are only requested by a
 * call and take effect in a later stepFrame, so most scene tests begin with startScene. The
 * singletons used here are shared, which is why reset has a test of its own.
 */
#include "engine/base/Director.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/GLView.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestActions.h"

#include <string>
#include <vector>

using namespace engine;
using testsupport::CountingAction;

namespace {

// A node that logs its per-frame update and its visits.
class LoggingNode : public Node {
public:
    // The node comes back autoreleased, so it has to be added to a parent before the pool is next
    // drained.
    static LoggingNode* create(std::vector<std::string>* log)
    {
        auto* node = new LoggingNode(log);
        node->autorelease();
        return node;
    }
    void update(float) override { _log->push_back("update"); }
    void visit(Renderer* renderer, const Mat4& parent, uint32_t flags) override
    {
        // Logged before the base call, so the entry marks the start of the visit.
        _log->push_back("visit");
        Node::visit(renderer, parent, flags);
    }

private:
    explicit LoggingNode(std::vector<std::string>* log) : _log(log) {}
    // Not owned; the vector must outlive every update and visit of the node.
    std::vector<std::string>* _log;
};

class DirectorTest : public testsupport::EngineTest {
protected:
    Scene* startScene()
    {
        Scene* scene = Scene::create();
        director().runWithScene(scene);
        // The scene becomes the running one only in this frame, so tests built on this helper
        // start with one frame already counted.
        director().stepFrame();
        return scene;
    }
};

} // namespace

TEST_F(DirectorTest, FrameStepsRunInOrder)
{
    std::vector<std::string> log;
    Scene* scene = startScene();
    LoggingNode* node = LoggingNode::create(&log);
    scene->addChild(node);
    node->scheduleUpdate();
    // Ten seconds is far longer than the test, so the action is still running and logs exactly
    // once in the single frame.
    node->runAction(CountingAction::create(10.f, [&log](float) { log.push_back("action"); }));
    auto* keys = EventListenerKeyboard::create();
    // Only the release is listened to, so the injected key leaves one entry in the log.
    keys->onKeyReleased = [&log](EventKeyboard::KeyCode, Event*) { log.push_back("input"); };
    director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, node);

    // An object autoreleased before the frame is released only after the visit.
    struct Probe : Ref {
        std::vector<std::string>* log;
        ~Probe() override { log->push_back("pool"); }
    };
    auto* probe = new Probe;
    probe->log = &log;
    // Hands the reference from new to the pool, whose release is then the last one and triggers
    // the destructor.
    probe->autorelease();
    MainThreadQueue::getInstance().post([&log] { log.push_back("queue"); });
    director().getInputQueue()->injectKey(EventKeyboard::KeyCode::KEY_BACK);

    director().stepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"queue", "input", "action", "update", "visit", "pool"}));
}

TEST_F(DirectorTest, FunctionPostedDuringAFrameRunsInTheNextFrame)
{
    Scene* scene = startScene();
    std::vector<uint64_t> ranAt;
    auto postFrom = [&](const char*) {
        // Records the frame counter at the moment the function runs, not when it was posted.
        MainThreadQueue::getInstance().post([&] { ranAt.push_back(director().getTotalFrames()); });
    };
    // Posted from the queue itself, from an update and from an action: none runs in the frame
    // that posted it.
    MainThreadQueue::getInstance().post([&] { postFrom("queue"); });
    // The address of the vector serves only as the target's identity. The callback unschedules
    // itself, so it posts once.
    director().getScheduler()->scheduleUpdate(&ranAt, 0, false, [&](float) {
        postFrom("update");
        director().getScheduler()->unscheduleUpdate(&ranAt);
    });
    // A duration of zero still gets one step, which is enough to post once.
    scene->runAction(CountingAction::create(0.f, [&](float) { postFrom("action"); }));

    const uint64_t frame = director().getTotalFrames();
    director().stepFrame();
    EXPECT_TRUE(ranAt.empty());
    director().stepFrame();
    // The queue is drained before the second frame is counted, so the counter reads frame + 1
    // there and not frame + 2.
    EXPECT_EQ(ranAt, (std::vector<uint64_t>{frame + 1, frame + 1, frame + 1}));
}

TEST_F(DirectorTest, ActionOfPointTwoSecondsFinishesInItsTwelfthFrame)
{
    Scene* scene = startScene();
    auto* action = CountingAction::create(0.2f);
    scene->runAction(action);
    // Keeps the action alive once it has finished and is no longer running, since its counters are
    // read afterwards.
    RefPtr<Action> keep(action);
    // Eleven steps of 1/60 s make about 0.183 s, short of 0.2 s; the twelfth reaches it.
    director().runFrames(11);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 1u);
    director().stepFrame();
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(action->steps(), 12);
    EXPECT_TRUE(action->stopped());
}

TEST_F(DirectorTest, VirtualTimeAdvancesByTheIntervalWithoutDrift)
{
    EXPECT_FLOAT_EQ(director().getDeltaTime(), 1.f / 60.f);
    director().runFrames(600);
    EXPECT_EQ(director().getTotalFrames(), 600u);
    // Six hundred steps of 1/60 s. The tight double comparison would catch the error that builds
    // up when rounded float steps are added.
    EXPECT_DOUBLE_EQ(director().getTotalTime(), 10.0);
    director().setAnimationInterval(1.0 / 30.0);
    director().runFrames(300);
    // Time already passed keeps its length: 10 s plus 300 / 30 s is 20 s, whereas frames times the
    // current interval would give 30 s.
    EXPECT_DOUBLE_EQ(director().getTotalTime(), 20.0);
    EXPECT_FLOAT_EQ(director().getDeltaTime(), 1.f / 30.f);
}

TEST_F(DirectorTest, StoppedAnimationOnlyDrainsTheQueue)
{
    Scene* scene = startScene();
    int updates = 0, queued = 0;
    director().getScheduler()->scheduleUpdate(&updates, 0, false, [&](float) { ++updates; });
    auto* action = CountingAction::create(1.f);
    scene->runAction(action);
    director().stopAnimation();
    MainThreadQueue::getInstance().post([&] { ++queued; });
    const uint64_t frames = director().getTotalFrames();
    director().runFrames(5);
    // The queued function runs once over the five calls, while the frame counter, updates and
    // actions stand still.
    EXPECT_EQ(queued, 1);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(action->steps(), 0);
    EXPECT_EQ(director().getTotalFrames(), frames);
    director().startAnimation();
    director().stepFrame();
    // Frames skipped while stopped are not made up for: one step gives one update.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(action->steps(), 1);
}

TEST_F(DirectorTest, ReplaceSceneTakesEffectAtTheNextFrame)
{
    std::vector<std::string> log;
    Scene* first = Scene::create();
    first->setOnEnterCallback([&] { log.push_back("enter first"); });
    first->setOnExitCallback([&] { log.push_back("exit first"); });
    director().runWithScene(first);
    // runWithScene only registers the request, so nothing is running before the first frame.
    EXPECT_EQ(director().getRunningScene(), nullptr);
    director().stepFrame();
    EXPECT_EQ(director().getRunningScene(), first);

    // Holds the scene past its replacement, so that its state can still be inspected below.
    RefPtr<Scene> keepFirst(first);
    int firstUpdates = 0;
    first->schedule([&](float) { ++firstUpdates; }, "tick");
    Scene* second = Scene::create();
    second->setOnEnterCallback([&] { log.push_back("enter second"); });
    director().replaceScene(second);
    EXPECT_EQ(director().getRunningScene(), first);
    director().stepFrame();
    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_EQ(log, (std::vector<std::string>{"enter first", "exit first", "enter second"}));
    // The old scene was cleaned up: its timer is gone.
    EXPECT_FALSE(first->isRunning());
    EXPECT_FALSE(first->isScheduled("tick"));
    EXPECT_EQ(firstUpdates, 0); // the switch comes before the scheduler in that frame
}

TEST_F(DirectorTest, PushAndPopSuspendAndResumeTheSceneBelow)
{
    Scene* base = startScene();
    int ticks = 0;
    base->schedule([&](float) { ++ticks; }, "tick");
    director().stepFrame();
    EXPECT_EQ(ticks, 1);
    director().pushScene(Scene::create());
    director().runFrames(3);
    EXPECT_EQ(ticks, 1);
    // A covered scene is not running, but it keeps its timer, unlike a scene that was replaced.
    EXPECT_FALSE(base->isRunning());
    director().popScene();
    director().stepFrame();
    EXPECT_EQ(director().getRunningScene(), base);
    // The switch back comes before the scheduler, so the timer already ticks in the frame that
    // restores the scene.
    EXPECT_EQ(ticks, 2);
}

TEST_F(DirectorTest, RunUntilReportsWhetherThePredicateHeld)
{
    // Stops as soon as the predicate holds, so five of the ten allowed frames are used. The second
    // call uses up its limit of three, giving 8 in all.
    EXPECT_TRUE(director().runUntil([&] { return director().getTotalFrames() >= 5; }, 10));
    EXPECT_EQ(director().getTotalFrames(), 5u);
    EXPECT_FALSE(director().runUntil([] { return false; }, 3));
    EXPECT_EQ(director().getTotalFrames(), 8u);
}

TEST_F(DirectorTest, SizesComeFromTheView)
{
    EXPECT_EQ(director().getWinSize(), Size());
    GLView* view = GLView::createWithRect("game", Rect(0, 0, 480, 854));
    view->setDesignResolutionSize(720, 1280, ResolutionPolicy::FIXED_WIDTH);
    director().setOpenGLView(view);
    // The frame width sets the scale, 480 / 720, and 854 divided by it is 1281, so the design
    // height differs from the 1280 asked for.
    EXPECT_EQ(director().getWinSize(), Size(720, 1281));
    EXPECT_EQ(director().getVisibleSize(), Size(720, 1281));
    EXPECT_EQ(director().getVisibleOrigin(), Vec2());
    // The scene takes its size from the director when created, so the view has to be set first.
    Scene* scene = Scene::create();
    EXPECT_EQ(scene->getContentSize(), Size(720, 1281));
    // The two spaces differ in the direction of y: 1281 - 1 = 1280.
    EXPECT_EQ(director().convertToGL(Vec2(10, 1)), Vec2(10, 1280));
    EXPECT_EQ(director().convertToUI(Vec2(10, 1280)), Vec2(10, 1));
}

TEST_F(DirectorTest, ResetEndsTheSceneAndClearsEverything)
{
    Scene* scene = startScene();
    RefPtr<Scene> keep(scene);
    scene->schedule([](float) {}, "tick");
    scene->runAction(CountingAction::create(5.f));
    // The failure fires only if the function ever runs; the frame stepped at the end gives it the
    // chance.
    MainThreadQueue::getInstance().post([] { FAIL() << "dropped by reset"; });
    director().getInputQueue()->injectKey(EventKeyboard::KeyCode::KEY_BACK);
    director().reset();
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_FALSE(scene->isRunning());
    EXPECT_EQ(director().getScheduler()->getTimerCount(), 0u);
    EXPECT_EQ(director().getActionManager()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(director().getInputQueue()->pendingCount(), 0u);
    EXPECT_EQ(MainThreadQueue::getInstance().pendingCount(), 0u);
    EXPECT_EQ(director().getTotalFrames(), 0u);
    // Also shows that the director can step with no scene after a reset.
    director().stepFrame();
}
