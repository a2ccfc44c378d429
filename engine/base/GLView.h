#pragma once

#include "engine/base/Ref.h"
#include "engine/input/InputQueue.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <string>

namespace engine {

// How the design resolution is fitted into the frame.
enum class ResolutionPolicy {
    // Stretches the design to the frame; x and y scale differ.
    EXACT_FIT,
    // Fills the frame keeping the aspect; part of the design falls outside it.
    NO_BORDER,
    // Shows all of the design keeping the aspect; bars where the aspects differ.
    SHOW_ALL,
    // Keeps the design height; the design width follows the frame's aspect.
    FIXED_HEIGHT,
    // Keeps the design width; the design height follows the frame's aspect.
    FIXED_WIDTH,
    UNKNOWN,
};

// The view the game draws into: the frame (its size in pixels) and the design resolution
// mapped onto it. Converts touch positions from frame pixels (origin top-left) to design
// points in GL space (origin bottom-left) and queues touches for the next frame.
// There is no window here; the desktop program owns the window and feeds the view.
class GLView : public Ref {
public:
    // A view with a title and a frame of the rectangle's size.
    static GLView* createWithRect(const std::string& title, const Rect& rect, float frameZoomFactor = 1.f);
    static GLView* create(const std::string& title);

    const std::string& getViewName() const { return _viewName; }
    float getFrameZoomFactor() const { return _frameZoomFactor; }

    const Size& getFrameSize() const { return _frameSize; }
    // Re-applies the resolution policy.
    void setFrameSize(float width, float height);

    // Sets the design size and policy. With FIXED_HEIGHT / FIXED_WIDTH the free side is
    // widened (or narrowed) to the frame's aspect and rounded up to a whole point.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size after the policy (the director's window size).
    const Size& getDesignResolutionSize() const { return _designResolutionSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }

    // Frame pixels per design point.
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // The part of the design that is on screen, and its lower-left corner.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // The design rectangle in frame pixels (origin bottom-left).
    const Rect& getViewPortRect() const { return _viewPortRect; }

    // Frame pixels (top-left origin) to design points with a top-left origin ("view space").
    Vec2 convertFrameToView(const Vec2& framePoint) const;
    // Frame pixels (top-left origin) to design points in GL space (bottom-left origin).
    Vec2 convertFrameToGL(const Vec2& framePoint) const;
    // GL design points back to frame pixels.
    Vec2 convertGLToFrame(const Vec2& glPoint) const;
    // View-space design points to GL space and back (flips y over the design height).
    Vec2 convertViewToGL(const Vec2& viewPoint) const;
    Vec2 convertGLToView(const Vec2& glPoint) const;

    // Raw touches from the window, in frame pixels; queued for the next frame's input step.
    void handleTouchesBegin(int count, const intptr_t* ids, const float* xs, const float* ys);
    void handleTouchesMove(int count, const intptr_t* ids, const float* xs, const float* ys);
    void handleTouchesEnd(int count, const intptr_t* ids, const float* xs, const float* ys);
    void handleTouchesCancel(int count, const intptr_t* ids, const float* xs, const float* ys);

private:
    GLView(std::string viewName, const Size& frameSize, float frameZoomFactor);
    void updateDesignResolution();
    void queueTouches(InputQueue::TouchPhase phase, int count, const intptr_t* ids, const float* xs, const float* ys);

    std::string _viewName;
    float _frameZoomFactor = 1.f;
    Size _frameSize;
    // As asked by the game, before the policy adjusts it.
    Size _requestedDesignSize;
    Size _designResolutionSize;
    ResolutionPolicy _policy = ResolutionPolicy::UNKNOWN;
    float _scaleX = 1.f;
    float _scaleY = 1.f;
    Rect _viewPortRect;
};

} // namespace engine
