#pragma once

#include "engine/math/BlendFunc.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

#include <cstdint>
#include <vector>

namespace engine {

class GLProgramState;
class Image;
class Node;
class Texture2D;

// One corner of a textured primitive.
// `position` is in world space (design points, origin lower-left, y up).
// `texCoord` is in 0..1 texture space, (0, 0) the top-left texel of the texture's image.
// `color` multiplies the texel component by component; it is premultiplied when the
// texture is (a sprite passes colour × opacity in rgb and opacity in alpha).
struct DrawVertex {
    Vec3 position;
    Vec2 texCoord;
    Color4B color;
};

// A textured (or, without a texture, solid) quadrilateral.
// Corner order: bottom-left, bottom-right, top-left, top-right.
struct QuadCommand {
    DrawVertex corners[4];
    // Null draws the vertex colour alone.
    Texture2D* texture = nullptr;
    BlendFunc blend;
    GLProgramState* programState = nullptr;
    // The node that emitted the command (identification only; may be null).
    const Node* node = nullptr;
};

// A list of triangles (three indices each) over shared vertices.
struct TrianglesCommand {
    std::vector<DrawVertex> vertices;
    std::vector<uint16_t> indices;
    Texture2D* texture = nullptr;
    BlendFunc blend;
    GLProgramState* programState = nullptr;
    const Node* node = nullptr;
};

// How a stencil drawn between beginStencil and beginStencilContent masks what follows.
struct StencilSettings {
    // Content is drawn where the stencil was not drawn.
    bool inverted = false;
    // A stencil pixel counts when its texel alpha is greater than this (0..1). At 1 or
    // more the alpha is not tested and the stencil's whole shape counts.
    float alphaThreshold = 1.f;
};

// Maps world points to the pixels of a render target:
// pixel x = x * scaleX + offsetX, pixel y counted from the bottom = y * scaleY + offsetY.
// Rows are stored from the top unless `bottomUp` (the first row is the bottom one, the way
// a graphics library stores render textures).
struct TargetMapping {
    float scaleX = 1.f;
    float scaleY = 1.f;
    float offsetX = 0.f;
    float offsetY = 0.f;
    bool bottomUp = false;
};

// Receives the draw commands of the visit pass, in draw order (children below z 0, the
// node, then the other children; equal z in order of arrival). Implementations draw each
// command as it arrives; nothing is re-sorted.
class Renderer {
public:
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer();

    // Called by the frame's visit pass before the first and after the last command.
    virtual void beginFrame() {}
    virtual void endFrame() {}

    virtual void drawQuad(const QuadCommand& command) = 0;
    virtual void drawTriangles(const TrianglesCommand& command) = 0;

    // Restricts drawing to a world-space rectangle, intersected with the current one.
    virtual void pushClipRect(const Rect& worldRect) = 0;
    virtual void popClipRect() = 0;

    // Stencil clipping: commands after beginStencil draw the mask (nothing visible);
    // commands after beginStencilContent are masked by it; endStencil drops it.
    // Stencils nest: an inner mask is intersected with the outer one.
    virtual void beginStencil(const StencilSettings& settings) = 0;
    virtual void beginStencilContent() = 0;
    virtual void endStencil() = 0;

    // Draws into `target` (premultiplied RGBA8888) until the matching pop. Clip rectangles
    // and stencils belong to the target they were pushed on.
    virtual void pushRenderTarget(Image* target, const TargetMapping& mapping) = 0;
    virtual void popRenderTarget() = 0;

    // A world→screen transform applied to every vertex position (a camera other than the
    // scene's default one). The default is identity; pushes replace, pops restore.
    virtual void pushViewTransform(const Mat4& worldToScreen) = 0;
    virtual void popViewTransform() = 0;
};

} // namespace engine
