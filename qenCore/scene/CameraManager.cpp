/*
 * Keeps a look-at point that moves toward a target and derives the visible rectangle from it.
 * Callers set the target through lookTo or the focus object, and updateCamera limits it and takes
 * the step.
 */
#include "qenCore/scene/CameraManager.h"

#include "qenCore/base/GlobleConfig.h"
#include "qenCore/scene/BaseObject.h"

#include <algorithm>

namespace cc {

namespace {
// Share of the remaining way covered per update when not moving immediately.
constexpr float kFollowShare = 0.2f;
} // namespace

void CameraManager::lookTo(const engine::Vec2& point, bool immediately)
{
    _target = point;
    updateCamera(immediately);
}

void CameraManager::doLogicByFocusObj(BaseObject* object)
{
    if (object) {
        lookTo(object->getPosition(), false);
    }
}

// The active flag gates only this step; lookTo moves the point even while inactive.
void CameraManager::doLogic()
{
    if (!_active) {
        return;
    }
    if (_focusObject) {
        _target = _focusObject->getPosition();
    }
    updateCamera(false);
}

void CameraManager::updateCamera(bool immediately)
{
    // `_target` itself stays unlimited, so a changed limit rectangle takes effect at the next
    // update.
    const engine::Vec2 target = limited(_target);
    // With 100 units to go, the first step covers 20 and the next 16.
    _lookAt = immediately ? target : _lookAt + (target - _lookAt) * kFollowShare;
}

// Limits the look-at point, not the view, which may still reach beyond the rectangle.
engine::Vec2 CameraManager::limited(const engine::Vec2& point) const
{
    if (!_limitByMap || _limitRect.size.width <= 0.f || _limitRect.size.height <= 0.f) {
        return point;
    }
    return engine::Vec2(std::clamp(point.x, _limitRect.getMinX(), _limitRect.getMaxX()),
                        std::clamp(point.y, _limitRect.getMinY(), _limitRect.getMaxY()));
}

engine::Rect CameraManager::getCameraRect() const
{
    const engine::Size design = GlobleConfig::getInstance().getDesignResolutionSize();
    const float width = design.width / _scale;
    const float height = design.height / _scale;
    return engine::Rect(_lookAt.x - width * 0.5f, _lookAt.y - height * 0.5f, width, height);
}

bool CameraManager::isInCameraRect(const BaseObject* object) const
{
    return object && getCameraRect().containsPoint(object->getPosition());
}

} // namespace cc
