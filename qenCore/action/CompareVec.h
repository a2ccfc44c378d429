#pragma once

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace cc {

// Exact lexicographic order of points (x, then y) and 3D vectors (x, y, then z): the order of
// the loader's maps from a value to its shared pool slot.
struct compareVec2 {
    bool operator()(const engine::Vec2& a, const engine::Vec2& b) const
    {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    }
};

struct compareVec3 {
    bool operator()(const engine::Vec3& a, const engine::Vec3& b) const
    {
        if (a.x != b.x) return a.x < b.x;
        return a.y != b.y ? a.y < b.y : a.z < b.z;
    }
};

} // namespace cc
