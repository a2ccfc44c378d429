/*
 * Supplies the three- and four-component vectors that the matrix code works on. Operations return
 * new values except for the compound assignments, and comparisons are exact, component by
 * component.
 */
#pragma once

#include "engine/math/Vec2.h"

#include <cmath>

namespace engine {

struct Vec3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    constexpr Vec3() = default;
    constexpr Vec3(float xx, float yy, float zz) : x(xx), y(yy), z(zz) {}
    constexpr Vec3(const Vec2& v, float zz) : x(v.x), y(v.y), z(zz) {}

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(const Vec3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
    constexpr bool operator!=(const Vec3& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
    // Perpendicular to both vectors and dependent on their order: x cross y is +z, y cross x is
    // -z.
    constexpr Vec3 cross(const Vec3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    Vec3 getNormalized() const
    {
        float len = length();
        // The zero vector comes back as zero instead of being divided by its length, so callers
        // need no check of their own.
        return len > 0.f ? Vec3(x / len, y / len, z / len) : Vec3();
    }
    constexpr Vec2 xy() const { return {x, y}; }
};

// Homogeneous coordinates: Mat4 passes w = 1 for points, which translation moves, and w = 0 for
// directions, which it does not.
struct Vec4 {
    float x = 0.f, y = 0.f, z = 0.f, w = 0.f;
    constexpr Vec4() = default;
    constexpr Vec4(float xx, float yy, float zz, float ww) : x(xx), y(yy), z(zz), w(ww) {}
    constexpr bool operator==(const Vec4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    constexpr bool operator!=(const Vec4& o) const { return !(*this == o); }
};

} // namespace engine
