#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "qenCore/base/SingletonT.h"

namespace cc {

class BaseObject;

// The framework's simple camera: a look-at point that follows a focus object or a focus
// point, kept inside a limit rectangle, with a zoom factor. Every scene resets it when it
// is built (no focus object, empty limit rectangle). Nothing in this game moves it.
class CameraManager : public SingletonT<CameraManager> {
public:
    CameraManager() = default;

    void active() { _active = true; }
    void inactive() { _active = false; }
    bool isActive() const { return _active; }

    void setFocusObject(BaseObject* object) { _focusObject = object; }
    BaseObject* getFocusObject() const { return _focusObject; }
    // The empty rectangle constrains nothing.
    void setLimitRect(const engine::Rect& rect) { _limitRect = rect; }
    const engine::Rect& getLimitRect() const { return _limitRect; }
    // When set, the look-at point is kept inside the limit rectangle.
    void setLimitByMap(bool limit) { _limitByMap = limit; }

    // Aims at `point`; `immediately` jumps there instead of moving over the next updates.
    void lookTo(const engine::Vec2& point, bool immediately);
    void setFocusPoint(const engine::Vec2& point, bool immediately) { lookTo(point, immediately); }
    // Aims at the object's position.
    void doLogicByFocusObj(BaseObject* object);
    // One step while active: aims at the focus object, if any, and moves.
    void doLogic();
    void updateCamera(bool immediately);
    const engine::Vec2& getLookAtPoint() const { return _lookAt; }

    // Whether the object's position lies in the view around the look-at point.
    bool isInCameraRect(const BaseObject* object) const;
    // The view: the design area divided by the scale, centred on the look-at point.
    engine::Rect getCameraRect() const;

    void setCameraScaleTo(float scale) { _scale = scale > 0.f ? scale : _scale; }
    float getCameraScale() const { return _scale; }

private:
    engine::Vec2 limited(const engine::Vec2& point) const;

    bool _active = false;
    BaseObject* _focusObject = nullptr;
    engine::Rect _limitRect;
    bool _limitByMap = false;
    engine::Vec2 _lookAt;
    engine::Vec2 _target;
    float _scale = 1.f;
};

} // namespace cc
