#pragma once

#include "engine/math/AffineTransform.h"
#include "engine/math/Vec3.h"

namespace engine {

// 4x4 matrix, column-major (m[col * 4 + row]), acting on column vectors.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    static Mat4 translation(const Vec3& t);
    static Mat4 scale(const Vec3& s);
    // Rotation by `radians` around a unit axis, counter-clockwise looking down the axis.
    static Mat4 rotation(const Vec3& axis, float radians);
    // Perspective projection; `fovY` in degrees.
    static Mat4 perspective(float fovY, float aspect, float zNear, float zFar);
    static Mat4 orthographic(float width, float height, float zNear, float zFar);
    static Mat4 lookAt(const Vec3& eye, const Vec3& target, const Vec3& up);
    static Mat4 fromAffine(const AffineTransform& t);

    Mat4 operator*(const Mat4& o) const;
    bool operator==(const Mat4& o) const;
    bool operator!=(const Mat4& o) const { return !(*this == o); }

    // Point transform with perspective divide when w differs from 1.
    Vec3 transformPoint(const Vec3& p) const;
    Vec4 transformVec4(const Vec4& v) const;
    Vec3 transformVector(const Vec3& v) const;
    // The inverse; identity when the matrix is singular.
    Mat4 inverted() const;
    // The 2D part (x, y rows/columns and translation).
    AffineTransform toAffine() const;
};

} // namespace engine
