#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"
#include "qenCore/base/SingletonT.h"

#include <array>
#include <functional>

namespace engine {
class Scene;
}

namespace cc {

class BaseObject;

// The world camera of scrolling games: a perspective camera that follows a focus object or
// holds a point, stays inside the map and the static limits, shakes and zooms.
//
// This game never creates the camera, so the queries mostly give their no-camera answers:
// scale 0, offset (0, 0) and the plain design-sized view rectangle. Callers treat scale 0 as
// "no camera".
class GameCameraManager : public SingletonT<GameCameraManager> {
public:
    enum CameraStaticLimitType { Left = 0, Right = 1, Bottom = 2, Top = 3 };
    enum FollowMode { KeepPosition = 0, FollowFocus = 1, FixedPoint = 2 };
    // Which sides of the bounding rectangle constrain the camera.
    enum BoundingKind { BoundNone = 0, BoundLeftRight = 1, BoundBottomTop = 2, BoundAll = 3 };
    enum CameraScaleState { ScaleIn = 0, ScaleOut = 1, ScaleHold = 2, ScaleIdle = 3 };

    using MovedCallback = std::function<void()>;

    GameCameraManager();

    // Clears the state, creates a perspective camera (60 degree field of view, design
    // aspect, near plane 0, far plane 1000) under `node` at (0, 0, design height / 1.1566)
    // with `cameraFlag`, and calls the moved callback.
    void init(engine::Node* node, unsigned short cameraFlag);
    // Clears the state and drives the scene's default camera instead.
    void init(engine::Scene* scene);
    // Drives an existing camera node (its z is its distance to the scene plane).
    void initWithCamera(engine::Node* camera);

    // Camera position state, follow mode, focus, limits (all -1) and scale lock; scale 1.
    void clear();

    void setCameraStaticLimit(int type, int value);
    // -1 (no limit) for types outside 0..3.
    int getCameraStaticLimit(int type) const;

    // (design height / 1.1566) / the camera's distance: 1 at the start distance, larger
    // when closer; 0 without a camera.
    float getCameraScale() const;
    float getCameraLeft() const;
    float getCameraTop() const;
    engine::Vec2 getCameraOffset() const;
    // The view in scene coordinates, recomputed only after the camera moved or zoomed.
    const engine::Rect& getCameraSceneRect();

    // One step: shake, zoom, choose the wanted point, clamp it and move toward it.
    void update();
    void doShakeLogic();
    void doCameraScaleLogic();
    // Shakes by up to `strength` units on each axis for `frames` updates.
    void shake(float strength, int frames);
    // Zoom at once / over time.
    void setCameraScale(float scale);
    void setCameraScaleTo(float scale);
    void setCameraScaleTo(int state, int frames, float scale, bool lock);
    // Zooms and keeps `object` in view until the zoom ends.
    void setCameraScaleLockTo(BaseObject* object, int state, int frames, float scale);

    void setFollowMode(int mode) { _followMode = mode; }
    int getFollowMode() const { return _followMode; }
    void setFixedPoint(const engine::Vec2& point) { _fixedPoint = point; }
    void setFocusObject(BaseObject* object) { _focusObject = object; }
    BaseObject* getFocusObject() const { return _focusObject; }
    void setFocusOffset(const engine::Vec2& offset) { _focusOffset = offset; }
    // The world's bounds; an empty rectangle constrains nothing.
    void setMapRect(const engine::Rect& rect) { _mapRect = rect; }
    void setBoundingRect(const engine::Rect& rect, int kind)
    {
        _boundingRect = rect;
        _boundingKind = kind;
    }
    void setCameraMovedCallback(MovedCallback callback) { _movedCallback = std::move(callback); }

    engine::Node* getCamera() const { return _camera.get(); }
    bool isCameraMoved() const { return _moved; }

private:
    engine::Size designSize() const;
    float startDistance() const;
    engine::Vec2 wantedPoint() const;
    engine::Vec2 clampToBounds(engine::Vec2 point) const;
    void moveCameraTo(const engine::Vec2& point);
    void applyScale();

    std::array<int, 4> _staticLimits{{-1, -1, -1, -1}};
    engine::RefPtr<engine::Node> _camera;
    int _followMode = KeepPosition;
    engine::Vec2 _fixedPoint;
    BaseObject* _focusObject = nullptr;
    engine::Size _limitSize{10.f, 10.f};
    engine::Rect _mapRect;
    engine::Rect _boundingRect;
    int _boundingKind = BoundNone;
    int _scaleState = ScaleIdle;
    float _currentScale = 1.f;
    float _targetScale = 1.f;
    float _scaleStep = 1.f;
    BaseObject* _scaleLockObject = nullptr;
    float _shakeStrength = 0.f;
    int _shakeFramesLeft = 0;
    engine::Vec2 _shakeOffset;
    engine::Vec2 _focusOffset;
    engine::Rect _sceneRect;
    bool _sceneRectDirty = true;
    engine::Vec2 _lastCameraPosition;
    bool _moved = false;
    MovedCallback _movedCallback;
};

} // namespace cc
