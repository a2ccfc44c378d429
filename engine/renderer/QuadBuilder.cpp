/*
 * Turns a texture region, a tint and a local rectangle into the corners of a QuadCommand. Texture
 * coordinates come first and may then be flipped. setQuadCorners pairs them by index with the
 * transformed positions, so both sides must keep the order bottom-left, bottom-right, top-left,
 * top-right.
 */
#include "engine/renderer/QuadBuilder.h"

#include <utility>

namespace engine {

QuadTexCoords QuadTexCoords::fromPixelRect(const Rect& rect, const Size& textureSize, bool rotated)
{
    QuadTexCoords t;
    // A zero or negative texture size divides by 1 instead, so the coordinates stay finite.
    float w = textureSize.width > 0.f ? textureSize.width : 1.f;
    float h = textureSize.height > 0.f ? textureSize.height : 1.f;
    // A rotated 30×10 picture covers 10 pixels across and 30 down, so the spans swap.
    float spanX = rotated ? rect.size.height : rect.size.width;
    float spanY = rotated ? rect.size.width : rect.size.height;
    float left = rect.origin.x / w, right = (rect.origin.x + spanX) / w;
    float top = rect.origin.y / h, bottom = (rect.origin.y + spanY) / h;
    if (!rotated) {
        t.corner[0] = {left, bottom};
        t.corner[1] = {right, bottom};
        t.corner[2] = {left, top};
        t.corner[3] = {right, top};
    } else {
        // Stored turned clockwise: the picture's top-left corner is the region's top-right.
        t.corner[0] = {left, top};
        t.corner[1] = {left, bottom};
        t.corner[2] = {right, top};
        t.corner[3] = {right, bottom};
    }
    return t;
}

void QuadTexCoords::flipX()
{
    // Swapping whole picture corners rather than u values also mirrors rotated regions.
    std::swap(corner[0], corner[1]);
    std::swap(corner[2], corner[3]);
}

void QuadTexCoords::flipY()
{
    std::swap(corner[0], corner[2]);
    std::swap(corner[1], corner[3]);
}

Color4B quadColor(const Color3B& color, uint8_t opacity, bool premultiply)
{
    if (!premultiply)
        return Color4B(color, opacity);
    // Adding 127 rounds to nearest: 200 at opacity 127 gives 25527 / 255 = 100, where truncation
    // gives 99.
    auto mul = [opacity](uint8_t c) { return static_cast<uint8_t>((c * opacity + 127) / 255); };
    return Color4B(mul(color.r), mul(color.g), mul(color.b), opacity);
}

void setQuadCorners(QuadCommand& command, const Mat4& transform, const Rect& localRect,
                    const QuadTexCoords& texCoords, const Color4B& color)
{
    const float x1 = localRect.getMinX(), x2 = localRect.getMaxX();
    const float y1 = localRect.getMinY(), y2 = localRect.getMaxY();
    const Vec3 local[4] = {{x1, y1, 0.f}, {x2, y1, 0.f}, {x1, y2, 0.f}, {x2, y2, 0.f}};
    for (int i = 0; i < 4; ++i) {
        command.corners[i].position = transform.transformPoint(local[i]);
        command.corners[i].texCoord = texCoords.corner[i];
        command.corners[i].color = color;
    }
}

} // namespace engine
