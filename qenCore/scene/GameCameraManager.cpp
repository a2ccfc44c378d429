/*
 * Drives a perspective camera node: its x and y follow a wanted point, and its distance to the
 * scene plane expresses the zoom. One update advances the shake and the zoom, picks the wanted
 * point, clamps it to the bounds and moves the camera there, at once or eased. Scale and view
 * edges are derived from the node, while the view rectangle is cached behind `_sceneRectDirty`,
 * which code that moves or zooms the camera must set. Focus and lock objects are plain pointers
 * and must stay alive while they are set.
 */
#include "qenCore/scene/GameCameraManager.h"

#include "engine/2d/Camera.h"
#include "engine/scene/Scene.h"

#include "qenCore/base/GlobleConfig.h"
#include "qenCore/scene/BaseObject.h"
#include "qenCore/tools/Math.h"

#include <algorithm>
#include <cmath>

namespace cc {

namespace {

// The camera distance at which the design area fills the view exactly.
constexpr float kStartDistanceRatio = 1.1566f;
// Share of the remaining way the camera moves per update when farther than the limit size.
constexpr float kEaseShare = 0.2f;
// Updates a zoom takes when the caller names only the scale.
constexpr int kDefaultZoomFrames = 30;

// Keeps [value - half, value + half] inside [low, high]; centres it when it cannot fit.
float clampSpan(float value, float half, float low, float high)
{
    // std::clamp needs its lower bound not above its upper one, which fails when the span does not
    // fit. With half 480, the range 0 to 1000 moves 100 to 480, while 0 to 900 gives the centre,
    // 450.
    if (high - low <= 2.f * half) {
        return (low + high) * 0.5f;
    }
    return std::clamp(value, low + half, high - half);
}

} // namespace

GameCameraManager::GameCameraManager() = default;

engine::Size GameCameraManager::designSize() const
{
    return GlobleConfig::getInstance().getDesignResolutionSize();
}

float GameCameraManager::startDistance() const
{
    return designSize().height / kStartDistanceRatio;
}

void GameCameraManager::init(engine::Node* node, unsigned short cameraFlag)
{
    const engine::Size size = designSize();
    const float aspect = size.height > 0.f ? size.width / size.height : 1.f;
    engine::Camera* camera = engine::Camera::createPerspective(60.f, aspect, 0.f, 1000.f);
    camera->setPosition3D(engine::Vec3(0.f, 0.f, startDistance()));
    camera->setCameraFlag(static_cast<engine::CameraFlag>(cameraFlag));
    if (node) {
        node->addChild(camera);
    }
    initWithCamera(camera);
}

void GameCameraManager::init(engine::Scene*)
{
    // Scenes draw through the process's default camera.
    initWithCamera(engine::Camera::getDefaultCamera());
}

// clear runs while the old camera is still attached, so the last position must be taken again from
// the new one; otherwise the next update could report a move that never happened.
void GameCameraManager::initWithCamera(engine::Node* camera)
{
    clear();
    _camera = camera;
    if (_camera) {
        _lastCameraPosition = _camera->getPosition();
    }
    if (_movedCallback) {
        _movedCallback();
    }
}

// The camera, the map rectangle, the bounding rectangle and the moved callback are kept, so they
// outlast a change of camera.
void GameCameraManager::clear()
{
    _staticLimits = {{-1, -1, -1, -1}};
    _followMode = KeepPosition;
    _fixedPoint = engine::Vec2();
    _focusObject = nullptr;
    _focusOffset = engine::Vec2();
    _scaleLockObject = nullptr;
    _scaleState = ScaleIdle;
    _currentScale = 1.f;
    _targetScale = 1.f;
    _scaleStep = 1.f;
    _shakeStrength = 0.f;
    _shakeFramesLeft = 0;
    _shakeOffset = engine::Vec2();
    _moved = false;
    _sceneRectDirty = true;
    _lastCameraPosition = _camera ? _camera->getPosition() : engine::Vec2();
}

// Types outside the four sides are ignored, and -1 removes a limit, so a limit cannot lie at -1
// itself.
void GameCameraManager::setCameraStaticLimit(int type, int value)
{
    if (type >= Left && type <= Top) {
        _staticLimits[static_cast<std::size_t>(type)] = value;
    }
}

int GameCameraManager::getCameraStaticLimit(int type) const
{
    return (type >= Left && type <= Top) ? _staticLimits[static_cast<std::size_t>(type)] : -1;
}

float GameCameraManager::getCameraScale() const
{
    if (!_camera) {
        return 0.f;
    }
    // Half the start distance gives scale 2, twice the distance 0.5.
    const float distance = _camera->getPositionZ();
    // A camera on or behind the scene plane shows nothing sensible: treat it as absent.
    return distance > 0.f ? startDistance() / distance : 0.f;
}

// The view is design width / scale wide. With a design width of 960, scale 2 and the camera at x
// 480, the left edge is 480 - 240 = 240. A positive scale also proves that a camera exists.
float GameCameraManager::getCameraLeft() const
{
    const float scale = getCameraScale();
    return scale > 0.f ? _camera->getPositionX() - designSize().width * 0.5f / scale : 0.f;
}

// Gives the edge with the smaller y, which is also the y origin of the scene rectangle.
float GameCameraManager::getCameraTop() const
{
    const float scale = getCameraScale();
    return scale > 0.f ? _camera->getPositionY() - designSize().height * 0.5f / scale : 0.f;
}

engine::Vec2 GameCameraManager::getCameraOffset() const
{
    return engine::Vec2(getCameraLeft(), getCameraTop());
}

const engine::Rect& GameCameraManager::getCameraSceneRect()
{
    if (_sceneRectDirty) {
        const engine::Size size = designSize();
        const float scale = getCameraScale();
        if (scale > 0.f) {
            _sceneRect = engine::Rect(getCameraLeft(), getCameraTop(), size.width / scale, size.height / scale);
        } else {
            _sceneRect = engine::Rect(0.f, 0.f, size.width, size.height);
        }
        _sceneRectDirty = false;
    }
    return _sceneRect;
}

void GameCameraManager::update()
{
    if (!_camera) {
        return;
    }
    // Shake and zoom come first because the clamping below depends on the new scale and the target
    // on the new shake offset.
    doShakeLogic();
    doCameraScaleLogic();
    const engine::Vec2 current = _camera->getPosition();
    // Detects that other code moved the camera node directly. moveCameraTo may then find nothing
    // to do, so the cached rectangle is invalidated and the callback called here.
    if (_followMode == KeepPosition && !_scaleLockObject && current != _lastCameraPosition) {
        _lastCameraPosition = current;
        _sceneRectDirty = true;
        if (_movedCallback) {
            _movedCallback();
        }
    }
    // wantedPoint would dereference the missing focus object. A scale lock takes precedence over
    // the follow mode, so it needs no focus.
    if (!_scaleLockObject && _followMode == FollowFocus && !_focusObject) {
        return;
    }
    // The shake is added before clamping, so it cannot push the target past the bounds.
    moveCameraTo(clampToBounds(wantedPoint() + _shakeOffset));
}

engine::Vec2 GameCameraManager::wantedPoint() const
{
    if (_scaleLockObject) {
        return _scaleLockObject->getPosition() + _focusOffset;
    }
    switch (_followMode) {
    case FollowFocus:
        return _focusObject->getPosition() + _focusOffset;
    case FixedPoint:
        return _fixedPoint + _focusOffset;
    default:
        return _camera->getPosition();
    }
}

// Keeps the edges of the view, not just its centre, inside the bounds: with a left limit of 0 and
// a half width of 480, x is at least 480. Map, static limits and bounding rectangle apply in that
// order, so where they conflict the later one wins.
engine::Vec2 GameCameraManager::clampToBounds(engine::Vec2 point) const
{
    const float scale = getCameraScale();
    if (scale <= 0.f) {
        return point;
    }
    const engine::Size size = designSize();
    const float halfWidth = size.width * 0.5f / scale;
    const float halfHeight = size.height * 0.5f / scale;
    if (_mapRect.size.width > 0.f && _mapRect.size.height > 0.f) {
        point.x = clampSpan(point.x, halfWidth, _mapRect.getMinX(), _mapRect.getMaxX());
        point.y = clampSpan(point.y, halfHeight, _mapRect.getMinY(), _mapRect.getMaxY());
    }
    if (_staticLimits[Left] != -1) {
        point.x = std::max(point.x, static_cast<float>(_staticLimits[Left]) + halfWidth);
    }
    if (_staticLimits[Right] != -1) {
        point.x = std::min(point.x, static_cast<float>(_staticLimits[Right]) - halfWidth);
    }
    if (_staticLimits[Bottom] != -1) {
        point.y = std::max(point.y, static_cast<float>(_staticLimits[Bottom]) + halfHeight);
    }
    if (_staticLimits[Top] != -1) {
        point.y = std::min(point.y, static_cast<float>(_staticLimits[Top]) - halfHeight);
    }
    // The kind is a set of bits: BoundAll is 3 and passes both tests.
    if (_boundingKind & BoundLeftRight) {
        point.x = clampSpan(point.x, halfWidth, _boundingRect.getMinX(), _boundingRect.getMaxX());
    }
    if (_boundingKind & BoundBottomTop) {
        point.y = clampSpan(point.y, halfHeight, _boundingRect.getMinY(), _boundingRect.getMaxY());
    }
    return point;
}

void GameCameraManager::moveCameraTo(const engine::Vec2& point)
{
    const engine::Vec2 current = _camera->getPosition();
    engine::Vec2 next = point;
    // If either axis is too far away, both are eased, which keeps the path straight. A target 100
    // units away is approached by 20, then 16, until at most 10 remain; the next update covers the
    // rest.
    if (std::fabs(point.x - current.x) > _limitSize.width || std::fabs(point.y - current.y) > _limitSize.height) {
        next = current + (point - current) * kEaseShare;
    }
    _moved = next != current;
    if (!_moved) {
        return;
    }
    _camera->setPosition(next);
    // Recorded so that the next update does not mistake this move for one made by other code. The
    // callback comes last and therefore sees the new position and a fresh rectangle.
    _lastCameraPosition = next;
    _sceneRectDirty = true;
    if (_movedCallback) {
        _movedCallback();
    }
}

void GameCameraManager::doShakeLogic()
{
    // The offset is zeroed on the update after the last shaken one, so the target loses its
    // displacement.
    if (_shakeFramesLeft <= 0) {
        _shakeOffset = engine::Vec2();
        return;
    }
    --_shakeFramesLeft;
    _shakeOffset = engine::Vec2(Math::random(-_shakeStrength, _shakeStrength), Math::random(-_shakeStrength, _shakeStrength));
}

// Replaces a running shake; zero or negative frames end it at the next update. The strength is
// made positive because its negative serves as the lower end of the random range.
void GameCameraManager::shake(float strength, int frames)
{
    _shakeStrength = std::fabs(strength);
    _shakeFramesLeft = std::max(frames, 0);
}

void GameCameraManager::doCameraScaleLogic()
{
    if (_scaleState == ScaleIdle || _currentScale == _targetScale) {
        return;
    }
    _currentScale += _scaleStep;
    // The sign of the step decides which side counts as past the target. From 1 to 2 in 4 updates
    // the step is 0.25; rounding or overshoot ends exactly on the target.
    const bool reached = _scaleStep > 0.f ? _currentScale >= _targetScale : _currentScale <= _targetScale;
    if (reached) {
        _currentScale = _targetScale;
        _scaleState = ScaleIdle;
        // Ending the zoom releases the lock, and the follow mode chooses the wanted point again.
        _scaleLockObject = nullptr;
    }
    applyScale();
}

// Scale and distance are inverse, so scale 2 puts the camera at half the start distance. A scale
// of zero would divide by zero.
void GameCameraManager::applyScale()
{
    if (_camera && _currentScale > 0.f) {
        _camera->setPositionZ(startDistance() / _currentScale);
        _sceneRectDirty = true;
    }
}

// Cancels a running zoom by making current and target scale equal; scales that are not positive
// are ignored.
void GameCameraManager::setCameraScale(float scale)
{
    if (scale <= 0.f) {
        return;
    }
    _currentScale = scale;
    _targetScale = scale;
    _scaleState = ScaleIdle;
    applyScale();
}

void GameCameraManager::setCameraScaleTo(float scale)
{
    setCameraScaleTo(scale > _currentScale ? ScaleIn : ScaleOut, kDefaultZoomFrames, scale, false);
}

// The direction comes from the sign of the step, not from `state`: ScaleIn, ScaleOut and ScaleHold
// run alike. At least one frame is assumed, so the division is defined and zero frames finish at
// the next update.
void GameCameraManager::setCameraScaleTo(int state, int frames, float scale, bool lock)
{
    if (scale <= 0.f) {
        return;
    }
    _targetScale = scale;
    _scaleStep = (scale - _currentScale) / static_cast<float>(std::max(frames, 1));
    // ScaleIdle would keep doCameraScaleLogic from running, so a request with it is stored as
    // ScaleHold.
    _scaleState = state == ScaleIdle ? ScaleHold : state;
    if (!lock) {
        _scaleLockObject = nullptr;
    }
}

// While the lock is set, wantedPoint returns this object's position plus the focus offset,
// whatever the follow mode.
void GameCameraManager::setCameraScaleLockTo(BaseObject* object, int state, int frames, float scale)
{
    setCameraScaleTo(state, frames, scale, true);
    _scaleLockObject = object;
}

} // namespace cc
