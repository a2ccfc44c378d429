/*
 * Maps a design resolution onto the window's frame and converts points between frame, view and GL
 * space. Changing the frame size or the design size recomputes the scales, the viewport and the
 * effective design size together, and the conversions read those results. Touches are not
 * converted here: they go to the director's input queue as raw frame points and wait for a frame
 * to dispatch them.
 */
#include "engine/base/GLView.h"

#include "engine/base/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Design sizes that the policy widens are rounded up to whole points; a free side that
// comes out a hair above a whole number through float rounding is not pushed a point up.
float roundUpToPoint(double value)
{
    // The small allowance absorbs float noise: 1136.0004 stays 1136, while 1136.2 becomes 1137.
    return static_cast<float>(std::ceil(value - 1e-3));
}
} // namespace

GLView::GLView(std::string viewName, const Size& frameSize, float frameZoomFactor)
    : _viewName(std::move(viewName)), _frameZoomFactor(frameZoomFactor), _frameSize(frameSize)
{
    // Until a policy is set, one design unit is one frame unit and the viewport covers the whole
    // frame.
    _designResolutionSize = frameSize;
    _requestedDesignSize = frameSize;
    _viewPortRect = Rect(Vec2(), frameSize);
}

GLView* GLView::createWithRect(const std::string& title, const Rect& rect, float frameZoomFactor)
{
    auto* view = new GLView(title, rect.size, frameZoomFactor > 0.f ? frameZoomFactor : 1.f);
    // The caller gets no reference of its own; the view has to be retained, for instance by
    // setOpenGLView, before the pool next drains.
    view->autorelease();
    return view;
}

GLView* GLView::create(const std::string& title)
{
    return createWithRect(title, Rect(0.f, 0.f, 960.f, 640.f));
}

void GLView::setFrameSize(float width, float height)
{
    _frameSize = Size(width, height);
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    // Written as negated comparisons so that NaN is rejected along with zero and negative sizes,
    // all of which would spoil the divisions in updateDesignResolution.
    if (!(width > 0.f) || !(height > 0.f))
        return;
    _requestedDesignSize = Size(width, height);
    _policy = policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution()
{
    // Starts again from the requested size, so repeated frame resizes do not build on a side that
    // an earlier pass had adjusted.
    _designResolutionSize = _requestedDesignSize;
    if (_policy == ResolutionPolicy::UNKNOWN || !(_frameSize.width > 0.f) || !(_frameSize.height > 0.f)) {
        _scaleX = _scaleY = 1.f;
        _viewPortRect = Rect(Vec2(), _frameSize);
        return;
    }
    const double frameW = _frameSize.width, frameH = _frameSize.height;
    const double designW = _requestedDesignSize.width, designH = _requestedDesignSize.height;
    double sx = frameW / designW;
    double sy = frameH / designH;
    switch (_policy) {
    case ResolutionPolicy::EXACT_FIT:
        break;
    // The larger scale fills the frame and crops the rest. A 960x640 design in a 1920x1080 frame
    // scales by 2, giving a 1920x1280 viewport whose y origin is -100.
    case ResolutionPolicy::NO_BORDER:
        sx = sy = std::max(sx, sy);
        break;
    // The smaller scale keeps the whole design in view: the same sizes scale by 1.6875, giving a
    // viewport 1620 wide with bars of 150 on the left and right.
    case ResolutionPolicy::SHOW_ALL:
        sx = sy = std::min(sx, sy);
        break;
    case ResolutionPolicy::FIXED_HEIGHT:
        sx = sy;
        // The height stays as requested and the width follows the frame: 1920 * 640 / 1080 is
        // 1137.8, rounded up to 1138. The viewport then overhangs the frame by a fraction of a
        // pixel instead of leaving a gap.
        _designResolutionSize.width = roundUpToPoint(frameW * designH / frameH);
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        sy = sx;
        _designResolutionSize.height = roundUpToPoint(frameH * designW / frameW);
        break;
    case ResolutionPolicy::UNKNOWN:
        break;
    }
    _scaleX = static_cast<float>(sx);
    _scaleY = static_cast<float>(sy);
    const double viewW = _designResolutionSize.width * sx;
    const double viewH = _designResolutionSize.height * sy;
    _viewPortRect = Rect(static_cast<float>((frameW - viewW) / 2.0), static_cast<float>((frameH - viewH) / 2.0),
                         static_cast<float>(viewW), static_cast<float>(viewH));
}

Size GLView::getVisibleSize() const
{
    // Only this policy crops the design, so only here does the visible part differ from it:
    // 1920x1080 at scale 2 shows 960x540 of a 960x640 design.
    if (_policy == ResolutionPolicy::NO_BORDER)
        return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
    return _designResolutionSize;
}

Vec2 GLView::getVisibleOrigin() const
{
    if (_policy == ResolutionPolicy::NO_BORDER) {
        Size visible = getVisibleSize();
        // The crop is shared equally between both sides; in that example the origin is (0, 50).
        return Vec2((_designResolutionSize.width - visible.width) / 2.f,
                    (_designResolutionSize.height - visible.height) / 2.f);
    }
    return Vec2();
}

Vec2 GLView::convertFrameToView(const Vec2& framePoint) const
{
    // The viewport's top edge, measured from the frame's top.
    const float top = _frameSize.height - _viewPortRect.getMaxY();
    // Frame points run downwards from the top while the viewport rectangle is measured from the
    // bottom, hence the separate top edge. In the cropped example it is -100, so frame y 0 maps to
    // view y 50.
    return Vec2((framePoint.x - _viewPortRect.origin.x) / _scaleX, (framePoint.y - top) / _scaleY);
}

Vec2 GLView::convertViewToGL(const Vec2& viewPoint) const
{
    return Vec2(viewPoint.x, _designResolutionSize.height - viewPoint.y);
}

Vec2 GLView::convertGLToView(const Vec2& glPoint) const
{
    return Vec2(glPoint.x, _designResolutionSize.height - glPoint.y);
}

Vec2 GLView::convertFrameToGL(const Vec2& framePoint) const
{
    return convertViewToGL(convertFrameToView(framePoint));
}

Vec2 GLView::convertGLToFrame(const Vec2& glPoint) const
{
    // Undoes convertFrameToGL step by step: first the flip, then the scale, then the viewport
    // offset.
    const Vec2 view = convertGLToView(glPoint);
    const float top = _frameSize.height - _viewPortRect.getMaxY();
    return Vec2(view.x * _scaleX + _viewPortRect.origin.x, view.y * _scaleY + top);
}

void GLView::queueTouches(InputQueue::TouchPhase phase, int count, const intptr_t* ids, const float* xs, const float* ys)
{
    // The three arrays run in parallel and must each hold count entries. They are copied, so the
    // caller may reuse them after the call.
    if (count <= 0 || !ids || !xs || !ys)
        return;
    std::vector<InputQueue::RawTouch> touches;
    touches.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        touches.push_back({ids[i], xs[i], ys[i]});
    Director::getInstance().getInputQueue()->queueTouches(phase, std::move(touches));
}

void GLView::handleTouchesBegin(int count, const intptr_t* ids, const float* xs, const float* ys)
{
    queueTouches(InputQueue::TouchPhase::BEGAN, count, ids, xs, ys);
}

void GLView::handleTouchesMove(int count, const intptr_t* ids, const float* xs, const float* ys)
{
    queueTouches(InputQueue::TouchPhase::MOVED, count, ids, xs, ys);
}

void GLView::handleTouchesEnd(int count, const intptr_t* ids, const float* xs, const float* ys)
{
    queueTouches(InputQueue::TouchPhase::ENDED, count, ids, xs, ys);
}

void GLView::handleTouchesCancel(int count, const intptr_t* ids, const float* xs, const float* ys)
{
    queueTouches(InputQueue::TouchPhase::CANCELLED, count, ids, xs, ys);
}

} // namespace engine
