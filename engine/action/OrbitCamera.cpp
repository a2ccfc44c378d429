/*
 * Swings a node as if a camera circled it, by turning three linear spherical values into a 3D
 * rotation. Starting sets the current values, and each update recomputes them from the start
 * values and deltas, so no rounding error builds up over frames. The getters read the same current
 * values.
 */
#include "engine/action/OrbitCamera.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX)
{
    return autoreleased(new OrbitCamera(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX));
}

OrbitCamera::OrbitCamera(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                         float angleX, float deltaAngleX)
    : ActionInterval(duration),
      _radius(radius),
      _deltaRadius(deltaRadius),
      _angleZ(angleZ),
      _deltaAngleZ(deltaAngleZ),
      _angleX(angleX),
      _deltaAngleX(deltaAngleX)
{
}

void OrbitCamera::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Set here so that the getters give the start values before the first update.
    _currentRadius = _radius;
    _currentZenith = _angleZ;
    _currentAzimuth = _angleX;
}

void OrbitCamera::update(float progress)
{
    _currentRadius = _radius + _deltaRadius * progress;
    _currentZenith = _angleZ + _deltaAngleZ * progress;
    _currentAzimuth = _angleX + _deltaAngleX * progress;
    if (!_target) return;
    const float azimuth = _currentAzimuth * 3.14159265f / 180.f;
    // The radius has no part in the turn. Zenith 30 with azimuth 90 gives about (30, 0, 0), a turn
    // about x.
    _target->setRotation3D(Vec3(_currentZenith * std::sin(azimuth), _currentZenith * std::cos(azimuth), 0.f));
}

OrbitCamera* OrbitCamera::clone() const
{
    return copyTagTo(create(_duration, _radius, _deltaRadius, _angleZ, _deltaAngleZ, _angleX, _deltaAngleX));
}

OrbitCamera* OrbitCamera::reverse() const
{
    // Radius 1 with delta 2 becomes radius 3 with delta -2, which ends at 1 again.
    return create(_duration, _radius + _deltaRadius, -_deltaRadius, _angleZ + _deltaAngleZ, -_deltaAngleZ,
                  _angleX + _deltaAngleX, -_deltaAngleX);
}

} // namespace engine
