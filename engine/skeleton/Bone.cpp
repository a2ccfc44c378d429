/*
 * Turns a bone's local pose into a matrix and position in skeleton space, and converts points both
 * ways with them. The result is stored, so after a pose change it is stale until
 * updateWorldTransform runs again, parents first.
 */
#include "engine/skeleton/Bone.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.f;
}

void Bone::setToSetupPose()
{
    x = _data->x;
    y = _data->y;
    rotation = _data->rotation;
    scaleX = _data->scaleX;
    scaleY = _data->scaleY;
    shearX = _data->shearX;
    shearY = _data->shearY;
}

void Bone::updateWorldTransform(float skeletonX, float skeletonY, float skeletonScaleX, float skeletonScaleY)
{
    // The bone's own axes: x axis turned by rotation + shearX, y axis by rotation + 90 + shearY.
    const float xAxis = (rotation + shearX) * kRadiansPerDegree;
    // Without shear the axes are perpendicular: rotation 90 at scale 1 gives an x axis of (0, 1)
    // and a y axis of (-1, 0).
    const float yAxis = (rotation + 90.f + shearY) * kRadiansPerDegree;
    const float la = std::cos(xAxis) * scaleX;
    const float lb = std::cos(yAxis) * scaleY;
    const float lc = std::sin(xAxis) * scaleX;
    const float ld = std::sin(yAxis) * scaleY;

    // The skeleton's scale multiplies whole rows, so it acts along the skeleton's axes after the
    // bone's rotation. Children get it through their parent and ignore the arguments.
    if (!_parent) {
        _a = la * skeletonScaleX;
        _b = lb * skeletonScaleX;
        _c = lc * skeletonScaleY;
        _d = ld * skeletonScaleY;
        _worldX = x * skeletonScaleX + skeletonX;
        _worldY = y * skeletonScaleY + skeletonY;
        return;
    }
    const Bone& p = *_parent;
    _worldX = p._a * x + p._b * y + p._worldX;
    _worldY = p._c * x + p._d * y + p._worldY;
    _a = p._a * la + p._b * lc;
    _b = p._a * lb + p._b * ld;
    _c = p._c * la + p._d * lc;
    _d = p._c * lb + p._d * ld;
}

float Bone::getWorldRotationX() const { return std::atan2(_c, _a) / kRadiansPerDegree; }

// This is the length of the transformed x axis, so the sign is lost: a mirrored bone with scale -1
// reports 1.
float Bone::getWorldScaleX() const { return std::sqrt(_a * _a + _c * _c); }

float Bone::getWorldScaleY() const { return std::sqrt(_b * _b + _d * _d); }

Vec2 Bone::localToWorld(const Vec2& local) const
{
    return {_a * local.x + _b * local.y + _worldX, _c * local.x + _d * local.y + _worldY};
}

Vec2 Bone::worldToLocal(const Vec2& world) const
{
    const float det = _a * _d - _b * _c;
    // A bone scaled to zero has no inverse; the origin is returned instead of dividing by zero.
    if (det == 0.f)
        return {};
    const float dx = world.x - _worldX;
    const float dy = world.y - _worldY;
    return {(dx * _d - dy * _b) / det, (dy * _a - dx * _c) / det};
}

} // namespace engine
