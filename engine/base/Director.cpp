/*
 * Drives the game one fixed step at a time and owns the scene stack. Run, replace, push and pop
 * only edit the stack and note the next scene; the switch itself happens in applyPendingScene at
 * the start of the next animated frame, so a scene is not torn down in the middle of its own
 * callback. Reset undoes all of this state and also serves as the destructor's teardown.
 */
#include "engine/base/Director.h"

#include "engine/2d/Camera.h"
#include "engine/action/Action.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/GLView.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
bool gDirectorAlive = true;
}

Director& Director::getInstance()
{
    static Director director;
    return director;
}

bool Director::isAlive()
{
    return gDirectorAlive;
}

Director::Director()
{
    // The pool and the queue are used by the destructor, so they must be built first (and so
    // destroyed after the director at exit).
    AutoreleasePool::getInstance();
    MainThreadQueue::getInstance();
}

Director::~Director()
{
    // Runs while isAlive still answers true and the members still exist, so scenes can reach the
    // scheduler and the action manager as they exit.
    reset();
    gDirectorAlive = false;
}

void Director::setOpenGLView(GLView* view)
{
    _view = view;
}

// --- Scenes ----------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene)
{
    // The stack is checked too, because a scene pushed earlier in the same frame is stacked but
    // not yet running.
    if (!scene || _runningScene || !_sceneStack.empty())
        return;
    pushScene(scene);
}

void Director::replaceScene(Scene* scene)
{
    if (!scene)
        return;
    if (_sceneStack.empty()) {
        pushScene(scene);
        return;
    }
    _sceneStack.back() = scene;
    _nextScene = scene;
    _cleanupRunningOnSwitch = true;
}

void Director::pushScene(Scene* scene)
{
    if (!scene)
        return;
    _sceneStack.emplace_back(scene);
    _nextScene = scene;
    _cleanupRunningOnSwitch = false;
}

void Director::popScene()
{
    if (_sceneStack.empty())
        return;
    _sceneStack.pop_back();
    if (_sceneStack.empty()) {
        // Needed because a null _nextScene alone means that no change is pending.
        _endRun = true;
        _nextScene = nullptr;
    } else {
        _nextScene = _sceneStack.back();
    }
    _cleanupRunningOnSwitch = true;
}

void Director::enterScene(Scene* scene)
{
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::exitScene(Scene* scene, bool cleanup)
{
    scene->onExitTransitionDidStart();
    scene->onExit();
    if (cleanup)
        scene->cleanup();
}

void Director::applyPendingScene()
{
    if (_endRun) {
        _endRun = false;
        RefPtr<Scene> old = std::move(_runningScene);
        if (old && old->isRunning())
            exitScene(old.get(), true);
        // A scene pushed after the last pop, within the same frame, is still waiting here and goes
        // on to start below.
        if (!_nextScene)
            return;
    }
    if (!_nextScene)
        return;
    RefPtr<Scene> next = std::move(_nextScene);
    RefPtr<Scene> old = _runningScene;
    // A push undone by a pop in the same frame ends up here: the scene never left, so it gets no
    // exit or enter calls.
    if (old == next)
        return;
    if (old) {
        // A scene still on the stack (pushed over) is only suspended.
        bool stillStacked = false;
        for (const auto& s : _sceneStack)
            stillStacked = stillStacked || s == old;
        // A pop followed by a push in one frame leaves the flag false although the old scene is
        // off the stack; the second test still gets it cleaned up.
        exitScene(old.get(), _cleanupRunningOnSwitch || !stillStacked);
    }
    // Assigned before entering, so getRunningScene already returns the new scene inside its
    // onEnter.
    _runningScene = next;
    enterScene(next.get());
}

// --- Time ------------------------------------------------------------------------------------

void Director::setAnimationInterval(double interval)
{
    if (!(interval > 0.0))
        return;
    // Bank the elapsed time before the interval changes, as getTotalTime multiplies by the current
    // one. After 60 frames at 1/60 s, 1.0 is banked; 30 more at 1/30 s then make 2.0.
    _timeAtIntervalChange = getTotalTime();
    _framesAtIntervalChange = _totalFrames;
    _animationInterval = interval;
}

double Director::getTotalTime() const
{
    return _timeAtIntervalChange + static_cast<double>(_totalFrames - _framesAtIntervalChange) * _animationInterval;
}

// --- Sizes -----------------------------------------------------------------------------------

Size Director::getWinSize() const
{
    return _view ? _view->getDesignResolutionSize() : Size();
}

Size Director::getVisibleSize() const
{
    return _view ? _view->getVisibleSize() : Size();
}

Vec2 Director::getVisibleOrigin() const
{
    return _view ? _view->getVisibleOrigin() : Vec2();
}

Vec2 Director::convertToGL(const Vec2& uiPoint) const
{
    // Only y flips: with a design height of 640, a y of 100 from the top becomes 540 from the
    // bottom.
    return Vec2(uiPoint.x, getWinSize().height - uiPoint.y);
}

Vec2 Director::convertToUI(const Vec2& glPoint) const
{
    return Vec2(glPoint.x, getWinSize().height - glPoint.y);
}

// --- Driving ---------------------------------------------------------------------------------

void Director::visitRunningScene()
{
    // Cameras decide who draws what: the default camera, then the scene's own cameras.
    if (_runningScene)
        Camera::renderScene(_runningScene.get(), _renderer);
}

void Director::stepFrame()
{
    if (!_animating) {
        // Posted functions still run while stopped, so one of them can call startAnimation.
        MainThreadQueue::getInstance().drain();
        AutoreleasePool::getInstance().clear();
        return;
    }
    // Read once, so actions and the scheduler get the same step even if a callback changes the
    // interval during the frame.
    const float dt = getDeltaTime();
    applyPendingScene();
    MainThreadQueue::getInstance().drain();
    _inputQueue.dispatchPending(_eventDispatcher, _view.get());
    _actionManager.update(dt);
    _scheduler.update(dt);
    visitRunningScene();
    // Counted after the updates and the visit, so callbacks that ask for the total time do not yet
    // see this frame included.
    ++_totalFrames;
    AutoreleasePool::getInstance().clear();
}

void Director::runFrames(unsigned int frames)
{
    for (unsigned int i = 0; i < frames; ++i)
        stepFrame();
}

bool Director::runUntil(const std::function<bool()>& predicate, unsigned int maxFrames)
{
    if (!predicate)
        return false;
    for (unsigned int i = 0; i < maxFrames; ++i) {
        if (predicate())
            return true;
        stepFrame();
    }
    // With maxFrames at 0 no frame runs and this is the only check.
    return predicate();
}

void Director::reset()
{
    _nextScene = nullptr;
    _endRun = false;
    if (RefPtr<Scene> running = std::move(_runningScene))
        if (running->isRunning())
            exitScene(running.get(), true);
    // Suspended scenes below the running one have exited already; clean them up.
    std::vector<RefPtr<Scene>> stack;
    // Swapped into a local, so a cleanup callback that touches the scene stack cannot disturb the
    // loop.
    stack.swap(_sceneStack);
    for (auto& s : stack)
        s->cleanup();
    stack.clear();
    // The clearing follows the scenes' teardown, so anything their exit and cleanup callbacks
    // posted or scheduled is dropped as well.
    MainThreadQueue::getInstance().clear();
    _inputQueue.clear();
    _actionManager.removeAllActions();
    _scheduler.unscheduleAll();
    _eventDispatcher.removeAllEventListeners();
    _eventDispatcher.setEnabled(true);
    _view = nullptr;
    _renderer = nullptr;
    _animationInterval = 1.0 / 60.0;
    _timeAtIntervalChange = 0.0;
    _framesAtIntervalChange = 0;
    _totalFrames = 0;
    _animating = true;
    AutoreleasePool::getInstance().clear();
}

} // namespace engine
