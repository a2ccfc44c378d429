#pragma once

#include "engine/action/ActionManager.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/InputQueue.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class GLView;
class Renderer;
class Scene;

// The main loop on virtual time. Each `stepFrame()` advances exactly one animation interval
// (1/60 s by default) and runs, in this order:
//   0. a pending scene change (run, replace, push or pop) takes effect;
//   1. the main-thread queue (functions posted while it drains wait for the next frame);
//   2. input queued since the last frame, in arrival order;
//   3. actions;
//   4. the scheduler (per-frame updates, then timers);
//   5. the visit pass of the running scene (with the renderer, which may be null);
//   6. the auto-release pool.
// While the animation is stopped, a step only drains the main-thread queue and the pool:
// no scene change, input, actions, schedules or visit, and virtual time stands still.
//
// Virtual time is kept as (time at the last interval change) + (frames since) x interval, so
// it does not drift however many frames run.
class Director {
public:
    static Director& getInstance();
    // False once the director has been destroyed at program exit; objects released later
    // (by other singletons) must not call it then.
    static bool isAlive();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    Scheduler* getScheduler() { return &_scheduler; }
    ActionManager* getActionManager() { return &_actionManager; }
    EventDispatcher* getEventDispatcher() { return &_eventDispatcher; }
    // Input waiting for the next frame (main thread only).
    InputQueue* getInputQueue() { return &_inputQueue; }

    // The view; the director holds a reference. May be null (tests): sizes are then zero.
    GLView* getOpenGLView() const { return _view.get(); }
    void setOpenGLView(GLView* view);

    // Not owned; may be null, and the visit pass still runs.
    Renderer* getRenderer() const { return _renderer; }
    void setRenderer(Renderer* renderer) { _renderer = renderer; }

    // --- Scenes ------------------------------------------------------------------------------
    Scene* getRunningScene() const { return _runningScene.get(); }
    // Starts the first scene (at the start of the next frame). Ignored when a scene runs
    // or is about to.
    void runWithScene(Scene* scene);
    // At the start of the next frame the running scene exits and is cleaned up, and
    // `scene` enters in its place.
    void replaceScene(Scene* scene);
    // Suspends the running scene (exit without clean-up) and runs `scene` above it.
    void pushScene(Scene* scene);
    // Ends the running scene and resumes the one below it; with none below, ends the run.
    void popScene();
    std::size_t getSceneStackSize() const { return _sceneStack.size(); }

    // --- Time --------------------------------------------------------------------------------
    // Seconds per frame; each frame advances exactly this much.
    void setAnimationInterval(double interval);
    double getAnimationInterval() const { return _animationInterval; }
    // The dt of the frames: the animation interval as a float.
    float getDeltaTime() const { return static_cast<float>(_animationInterval); }
    uint64_t getTotalFrames() const { return _totalFrames; }
    // Virtual seconds since the start (or the last reset).
    double getTotalTime() const;

    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }

    // --- Sizes (design units) ----------------------------------------------------------------
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Design points with a top-left origin (view space) to GL space (bottom-left) and back.
    Vec2 convertToGL(const Vec2& uiPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;

    // --- Driving -----------------------------------------------------------------------------
    void stepFrame();
    void runFrames(unsigned int frames);
    // Steps frames until `predicate` holds (checked before each frame and after the last),
    // at most `maxFrames`; returns whether it held.
    bool runUntil(const std::function<bool()>& predicate, unsigned int maxFrames);

    // Back to a clean start for the next test: the running and stacked scenes end and are
    // cleaned up; the queue, schedules, actions, listeners, queued input and pool are
    // emptied; time, interval, view and renderer return to their defaults.
    void reset();

private:
    Director();
    ~Director();

    void applyPendingScene();
    void enterScene(Scene* scene);
    void exitScene(Scene* scene, bool cleanup);
    void visitRunningScene();

    Scheduler _scheduler;
    ActionManager _actionManager;
    EventDispatcher _eventDispatcher;
    InputQueue _inputQueue;
    RefPtr<GLView> _view;
    Renderer* _renderer = nullptr;

    RefPtr<Scene> _runningScene;
    RefPtr<Scene> _nextScene;
    // The bottom of the stack is the first scene; the top is the running (or next) scene.
    std::vector<RefPtr<Scene>> _sceneStack;
    bool _cleanupRunningOnSwitch = false;
    bool _endRun = false;

    double _animationInterval = 1.0 / 60.0;
    double _timeAtIntervalChange = 0.0;
    uint64_t _framesAtIntervalChange = 0;
    uint64_t _totalFrames = 0;
    bool _animating = true;
};

} // namespace engine
