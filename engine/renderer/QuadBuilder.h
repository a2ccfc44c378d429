#pragma once

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/renderer/Renderer.h"

namespace engine {

// Texture coordinates of a quad's corners, in the corner order of QuadCommand.
struct QuadTexCoords {
    Vec2 corner[4];
    // The corners of a sub-rectangle given in texture pixels (origin top-left), for a
    // texture of `textureSize` pixels. `rotated`: the picture is stored turned 90° clockwise,
    // occupying rect.height × rect.width pixels.
    static QuadTexCoords fromPixelRect(const Rect& rect, const Size& textureSize, bool rotated = false);
    // Mirrors the picture horizontally (swaps left and right corners) or vertically.
    void flipX();
    void flipY();
};

// The vertex colour of a quad: colour × opacity in rgb when `premultiply`, else the
// colour as it is, and the opacity in alpha.
Color4B quadColor(const Color3B& color, uint8_t opacity, bool premultiply);

// Fills `command`'s corners: the local rectangle `localRect` (x right, y up) through
// `transform` into world space, with the given texture coordinates and one colour.
void setQuadCorners(QuadCommand& command, const Mat4& transform, const Rect& localRect,
                    const QuadTexCoords& texCoords, const Color4B& color);

} // namespace engine
