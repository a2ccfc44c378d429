#pragma once

#include "engine/renderer/QuadBuilder.h"

namespace engine {

// The texture coordinate at a point of a quad given in the quad's unit square (x right,
// y up), interpolated between the quad's corner coordinates. Works for rotated and
// flipped pictures alike, since their corners already say where the picture lies.
inline Vec2 texCoordAt(const QuadTexCoords& corners, const Vec2& unit)
{
    // Corner order: 0 bottom-left, 1 bottom-right, 2 top-left, 3 top-right.
    const Vec2 bottom = corners.corner[0].lerp(corners.corner[1], unit.x);
    const Vec2 top = corners.corner[2].lerp(corners.corner[3], unit.x);
    return bottom.lerp(top, unit.y);
}

// The corner coordinates of the part of a quad between unit points `low` and `high`.
inline QuadTexCoords texCoordsOfPart(const QuadTexCoords& corners, const Vec2& low, const Vec2& high)
{
    QuadTexCoords part;
    part.corner[0] = texCoordAt(corners, low);
    part.corner[1] = texCoordAt(corners, Vec2(high.x, low.y));
    part.corner[2] = texCoordAt(corners, Vec2(low.x, high.y));
    part.corner[3] = texCoordAt(corners, high);
    return part;
}

} // namespace engine
