/*
 * Describes rectangles by corner and size and answers overlap and containment questions by
 * comparing their minimum and maximum edges. The tests and combinations rely on width and height
 * not being negative, since nothing here reorders the edges.
 */
#pragma once

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <algorithm>

namespace engine {

// Axis-aligned rectangle: origin is the lower-left corner (y grows upwards).
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    // Edges included.
    constexpr bool containsPoint(const Vec2& p) const
    {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Rectangles that merely touch count as intersecting. (0, 0, 10, 10) and (10, 0, 5, 5) share
    // the edge x = 10, so this returns true while intersection() returns an empty rectangle.
    constexpr bool intersectsRect(const Rect& r) const
    {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY()
                 || r.getMaxY() < getMinY());
    }
    // Smallest rectangle around both. An empty rectangle is not skipped: a default Rect still
    // stretches the result to include (0, 0).
    Rect unionWithRect(const Rect& r) const
    {
        float minX = std::min(getMinX(), r.getMinX()), minY = std::min(getMinY(), r.getMinY());
        float maxX = std::max(getMaxX(), r.getMaxX()), maxY = std::max(getMaxY(), r.getMaxY());
        return Rect(minX, minY, maxX - minX, maxY - minY);
    }
    // Overlap of the two rectangles; an empty rectangle when they do not overlap.
    Rect intersection(const Rect& r) const
    {
        float minX = std::max(getMinX(), r.getMinX()), minY = std::max(getMinY(), r.getMinY());
        float maxX = std::min(getMaxX(), r.getMaxX()), maxY = std::min(getMaxY(), r.getMaxY());
        // Equality is included, so an overlap without area becomes the default Rect at the origin
        // and loses its position.
        if (maxX <= minX || maxY <= minY)
            return Rect();
        return Rect(minX, minY, maxX - minX, maxY - minY);
    }
    constexpr bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    constexpr bool operator==(const Rect& r) const { return equals(r); }
    constexpr bool operator!=(const Rect& r) const { return !equals(r); }
};

} // namespace engine
