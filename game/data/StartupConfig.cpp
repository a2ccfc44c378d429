/*
 * Sorts the frame's height / width ratio into a screen type, which then decides whether the
 * design's height or width fills the frame exactly. The conversions scale by that dimension and
 * centre along the other. Their short overloads fetch the running frame and the asked design size
 * and pass them on. Classify first: the conversions read the stored type, not the ratio of the
 * frame they are given.
 */
#include "game/data/StartupConfig.h"

#include "engine/base/Director.h"
#include "qenCore/base/GlobleConfig.h"

namespace {

engine::Size frameSizeOfView()
{
    const engine::GLView* view = engine::Director::getInstance().getOpenGLView();
    return view ? view->getFrameSize() : engine::Size();
}

// The design size the game asked for (720 x 1280), not the view's, which the policy has
// already widened to the frame's aspect.
engine::Size askedDesignSize()
{
    return cc::GlobleConfig::getInstance().getDesignResolutionSize();
}

} // namespace

void StartupConfig::initResolutionType()
{
    initResolutionType(frameSizeOfView());
}

void StartupConfig::initResolutionType(const engine::Size& frameSize)
{
    // Guards the division below; the stored type stays as it was.
    if (frameSize.width <= 0.f) {
        return;
    }
    const float ratio = frameSize.height / frameSize.width;
    // Tested from the tallest shape down, so each branch needs only its lower bound: 2400 / 1080 =
    // 2.22 is tall, 1280 / 720 = 1.78 is 16x9.
    if (ratio >= 2.0f) {
        _resolutionType = kResolutionTall;
    } else if (ratio >= 1.7f) {
        _resolutionType = kResolution16x9;
    } else if (ratio >= 1.6f) {
        _resolutionType = kResolution16x10;
    } else if (ratio >= 1.3f) {
        _resolutionType = kResolution4x3;
    }
}

bool StartupConfig::isFixedHeight() const
{
    return _resolutionType == kResolution16x10 || _resolutionType == kResolution4x3;
}

engine::ResolutionPolicy StartupConfig::getResolutionPolicy() const
{
    return isFixedHeight() ? engine::ResolutionPolicy::FIXED_HEIGHT : engine::ResolutionPolicy::FIXED_WIDTH;
}

engine::Rect StartupConfig::convertToAdaptiveRect(const engine::Rect& rect) const
{
    return convertToAdaptiveRect(rect, frameSizeOfView(), askedDesignSize());
}

engine::Vec2 StartupConfig::convertToAdaptivePos(const engine::Size& size) const
{
    return convertToAdaptivePos(size, frameSizeOfView(), askedDesignSize());
}

engine::Rect StartupConfig::convertToAdaptiveRect(const engine::Rect& rect, const engine::Size& frame,
                                                  const engine::Size& design) const
{
    // Frame 1536 x 2048 with design 720 x 1280: s = 1.6, the design covers 1152 pixels of width,
    // and x starts at (1536 - 1152) / 2 = 192.
    if (isFixedHeight()) {
        const float s = frame.height / design.height;
        return engine::Rect((frame.width - s * design.width) * 0.5f + s * rect.origin.x, s * rect.origin.y,
                            rect.size.width * s, rect.size.height * s);
    }
    // Frame 1080 x 2400 with the same design: s = 1.5, the design covers 1920 pixels of height,
    // and y starts at 240.
    const float s = frame.width / design.width;
    return engine::Rect(s * rect.origin.x, (frame.height - s * design.height) * 0.5f + s * rect.origin.y,
                        rect.size.width * s, rect.size.height * s);
}

engine::Vec2 StartupConfig::convertToAdaptivePos(const engine::Size& size, const engine::Size& frame,
                                                 const engine::Size& design) const
{
    // The result is in design units, not frame pixels. A 1536 x 2048 frame shows 1536 * 1280 /
    // 2048 = 960 units of width, so content 720 wide gets x = -120.
    if (isFixedHeight()) {
        return engine::Vec2((size.width - frame.width * design.height / frame.height) * 0.5f,
                            (size.height - design.height) * 0.5f);
    }
    return engine::Vec2((size.width - design.width) * 0.5f,
                        (size.height - frame.height * design.width / frame.width) * 0.5f);
}
