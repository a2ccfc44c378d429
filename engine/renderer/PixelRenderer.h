#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/BlendFunc.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Renderer.h"

#include <memory>
#include <vector>

namespace engine {

class GLView;

// Draws the commands into premultiplied RGBA8888 pictures with pixman, so every machine
// produces the same pixels. The frame is one Image of the view's frame size; world points
// reach its pixels through the design→frame mapping of the view.
//
// What it reproduces:
// - textured quads and triangles through any affine mapping, sampled nearest or bilinear
//   as the texture's filters say, wrapping as its S mode says (repeat, mirrored repeat,
//   clamp to edge, clamp to border as transparent); edges are anti-aliased;
// - the vertex colour as a multiplier of the texel: a grey colour (r = g = b = a) through a
//   solid mask, other tints through a component-alpha mask. A primitive takes the average
//   of its corners' colours (gradients across a primitive are not reproduced);
// - the blend factor pairs of the table in the .cpp (normal premultiplied and straight
//   alpha, additive, one-one, replace, erase, Porter-Duff in/out/atop/xor, screen, and
//   multiply on opaque targets); a SRC_ALPHA source factor reads as ONE because sources
//   are premultiplied. Other pairs are drawn as normal premultiplied blending and listed
//   in `getApproximatedBlends`;
// - clip rectangles, nested stencils (alpha threshold, inverted), render targets;
// - of the shader programs only "position-texture", which ignores the vertex colour; the
//   uniforms of other programs are kept on their program states but do not change pixels.
class PixelRenderer : public Renderer {
public:
    PixelRenderer(int frameWidth, int frameHeight);
    ~PixelRenderer() override;

    // The design→frame mapping of a view: its scale and the origin of its viewport.
    static TargetMapping mappingForView(const GLView& view);
    // Takes the view's frame size (at least one pixel) and mapping.
    void configureForView(const GLView& view);

    // Resizes (and clears) the frame.
    void setFrameSize(int width, int height);
    int getFrameWidth() const;
    int getFrameHeight() const;
    // World (design) points → frame pixels; the view's scale and viewport origin.
    void setFrameMapping(const TargetMapping& mapping);
    const TargetMapping& getFrameMapping() const { return _frameMapping; }
    // The colour beginFrame fills the frame with (premultiplied); opaque black by default.
    void setClearColor(const Color4B& premultiplied) { _clearColor = premultiplied; }
    // The frame as drawn so far.
    Image* getFrame() const;

    // Blend pairs met so far that were drawn as normal blending, in the order first met.
    const std::vector<BlendFunc>& getApproximatedBlends() const { return _approximatedBlends; }
    // Whether a blend factor pair is reproduced exactly (see the .cpp table).
    static bool isBlendReproduced(const BlendFunc& blend);

    void beginFrame() override;
    void endFrame() override;
    void drawQuad(const QuadCommand& command) override;
    void drawTriangles(const TrianglesCommand& command) override;
    void pushClipRect(const Rect& worldRect) override;
    void popClipRect() override;
    void beginStencil(const StencilSettings& settings) override;
    void beginStencilContent() override;
    void endStencil() override;
    void pushRenderTarget(Image* target, const TargetMapping& mapping) override;
    void popRenderTarget() override;
    void pushViewTransform(const Mat4& worldToScreen) override;
    void popViewTransform() override;

    struct State;

private:
    void noteBlend(const BlendFunc& blend);

    RefPtr<Image> _frame;
    TargetMapping _frameMapping;
    Color4B _clearColor{0, 0, 0, 255};
    std::vector<BlendFunc> _approximatedBlends;
    std::unique_ptr<State> _state;
};

} // namespace engine
