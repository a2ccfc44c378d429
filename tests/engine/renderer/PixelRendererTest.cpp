/*
 * Draws quads and triangles into an in-memory frame and compares single pixels with values worked
 * out by hand. A test sets up the renderer, calls beginFrame, submits commands and reads pixels
 * back through a helper that flips y, since world points count from the bottom and image rows from
 * the top. Clip rectangles, stencils and render targets are stacks, so their calls must be paired
 * and nested. Many checks sit on the first pixel inside or outside an edge, where an error of one
 * pixel would show.
 */
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/PixelRenderer.h"
#include "engine/renderer/QuadBuilder.h"

#include "tests/support/PictureWriter.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::quadrantImage;
using testsupport::solidImage;
using testsupport::textureOf;

namespace {

// A quad over a world rectangle showing the whole texture (or a solid colour).
QuadCommand rectQuad(const Rect& world, Texture2D* texture, const Color4B& color,
                     BlendFunc blend = BlendFunc::alphaPremultiplied())
{
    // Without a texture a 1 x 1 size stands in, so the texture coordinates still span the unit
    // square. The colour goes in as given, so the caller must premultiply it where the blend
    // expects that.
    QuadCommand q;
    Size size = texture ? texture->getContentSize() : Size(1, 1);
    setQuadCorners(q, Mat4(), world, QuadTexCoords::fromPixelRect(Rect(Vec2(), size), size), color);
    q.texture = texture;
    q.blend = blend;
    return q;
}

// Pixel of the frame at world point (x, y) with the default 1:1 mapping.
Color4B at(const PixelRenderer& r, int x, int y) { return r.getFrame()->getPixel(x, r.getFrameHeight() - 1 - y); }

// The tolerance leaves room for rounding in 8-bit blending, where two correct orders of
// multiplication can differ by a step.
void expectNear(const Color4B& actual, const Color4B& expected, int tolerance = 2)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255);

} // namespace

TEST(PixelRenderer, TextureLandsUprightAtItsWorldRectangle)
{
    PixelRenderer r(40, 30);
    r.beginFrame();
    auto tex = textureOf(quadrantImage(10, 10, kRed, kGreen, kBlue, kWhite).get());
    r.drawQuad(rectQuad(Rect(5, 5, 10, 10), tex.get(), kWhite));
    // The quad covers 5 to 15 on both axes with quadrants 5 wide. World (6, 13) is one pixel in
    // from the left and one down from the top, so it shows the picture's first quadrant.
    EXPECT_EQ(at(r, 6, 13), kRed);   // top-left of the picture at the top-left
    EXPECT_EQ(at(r, 13, 13), kGreen);
    EXPECT_EQ(at(r, 6, 6), kBlue);
    EXPECT_EQ(at(r, 13, 6), kWhite);
    EXPECT_EQ(at(r, 4, 6), Color4B(0, 0, 0, 255)); // outside: the clear colour
    // Pixel 15 starts where the quad ends, so the right edge is exclusive, while pixel 4 above is
    // the last one before the left edge.
    EXPECT_EQ(at(r, 15, 6), Color4B(0, 0, 0, 255));
}

TEST(PixelRenderer, BlendPairsGiveTheirPixels)
{
    struct Case {
        const char* name;
        BlendFunc blend;
        Color4B vertex; // untextured source colour as the command gives it
        Color4B expected; // over an opaque (0, 0, 200) frame
    };
    // The expected values are source * first factor + destination * second factor. For
    // premultiplied half red, blue is 200 * (1 - 128/255) = 99.6, so 100. For "one one" it is 100
    // + 200, clamped to 255. For "multiply" the source is scaled by the frame, 128 * 200 / 255 =
    // 100, and the opaque source alpha removes the old frame colour.
    const Case cases[] = {
        {"premultiplied half red", BlendFunc::alphaPremultiplied(), {128, 0, 0, 128}, {128, 0, 100, 255}},
        {"straight half red", BlendFunc::alphaNonPremultiplied(), {255, 0, 0, 128}, {128, 0, 100, 255}},
        {"additive straight", BlendFunc::additive(), {255, 100, 0, 128}, {128, 50, 200, 255}},
        {"one one", {gl::ONE, gl::ONE}, {100, 100, 100, 100}, {100, 100, 255, 255}},
        {"opaque replace", BlendFunc::disable(), {10, 20, 30, 40}, {10, 20, 30, 40}},
        {"erase by source alpha", {gl::ZERO, gl::ONE_MINUS_SRC_ALPHA}, {0, 0, 0, 255}, {0, 0, 0, 0}},
        {"multiply", {gl::DST_COLOR, gl::ONE_MINUS_SRC_ALPHA}, {128, 128, 128, 255}, {0, 0, 100, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new renderer for each case gives a fresh frame and an empty list of approximated
        // blends.
        PixelRenderer r(8, 8);
        r.setClearColor({0, 0, 200, 255});
        r.beginFrame();
        r.drawQuad(rectQuad(Rect(0, 0, 4, 4), nullptr, c.vertex, c.blend));
        expectNear(at(r, 1, 1), c.expected);
        EXPECT_EQ(at(r, 6, 6), Color4B(0, 0, 200, 255)); // unbounded operators leave the rest alone
        // The static query and the list filled while drawing have to agree that the pair is
        // reproduced exactly.
        EXPECT_TRUE(PixelRenderer::isBlendReproduced(c.blend));
        EXPECT_TRUE(r.getApproximatedBlends().empty());
    }
}

TEST(PixelRenderer, UnknownBlendPairsAreDrawnAsNormalAndListed)
{
    PixelRenderer r(4, 4);
    r.beginFrame();
    // Over the opaque black frame this pair would really give black: the saturate factor is min(1,
    // 1 - 1) = 0, and the frame adds nothing. Green can therefore only come from drawing it as a
    // normal blend.
    BlendFunc odd{gl::SRC_ALPHA_SATURATE, gl::ONE_MINUS_DST_COLOR};
    r.drawQuad(rectQuad(Rect(0, 0, 4, 4), nullptr, {0, 255, 0, 255}, odd));
    EXPECT_EQ(at(r, 1, 1), kGreen);
    ASSERT_EQ(r.getApproximatedBlends().size(), 1u);
    EXPECT_EQ(r.getApproximatedBlends()[0], odd);
}

TEST(PixelRenderer, TintAndOpacityMultiplyTheTexels)
{
    auto tex = textureOf(solidImage(4, 4, kWhite).get());
    PixelRenderer r(12, 4);
    r.setClearColor(kWhite);
    r.beginFrame();
    r.drawQuad(rectQuad(Rect(0, 0, 4, 4), tex.get(), quadColor({255, 0, 0}, 255, true)));
    r.drawQuad(rectQuad(Rect(4, 0, 4, 4), tex.get(), quadColor({0, 0, 0}, 255, true)));
    // Opacity 128 makes the premultiplied tint (0, 0, 128, 128). Over white, 127 of each channel
    // remains, which gives (127, 127, 255).
    r.drawQuad(rectQuad(Rect(8, 0, 4, 4), tex.get(), quadColor({0, 0, 255}, 128, true)));
    EXPECT_EQ(at(r, 1, 1), kRed);
    // Zero colour channels must still count as a tint, and not as one that was left unset.
    EXPECT_EQ(at(r, 5, 1), Color4B(0, 0, 0, 255)); // a black tint draws black
    expectNear(at(r, 9, 1), {127, 127, 255, 255});
}

TEST(PixelRenderer, PositionTextureProgramIgnoresTheVertexColour)
{
    auto tex = textureOf(solidImage(4, 4, kGreen).get());
    PixelRenderer r(4, 4);
    r.beginFrame();
    // If this colour were applied, the green texels would turn into (0, 0, 0, 10) and the pixel
    // would stay close to black.
    QuadCommand q = rectQuad(Rect(0, 0, 4, 4), tex.get(), quadColor({255, 0, 0}, 10, true));
    // The choice of program travels on the command, so other quads using the same texture are
    // unaffected.
    q.programState = GLProgramState::getOrCreateWithGLProgramName(GLProgram::POSITION_TEXTURE);
    ASSERT_NE(q.programState, nullptr);
    r.drawQuad(q);
    EXPECT_EQ(at(r, 1, 1), kGreen);
}

TEST(PixelRenderer, NearestAndBilinearFiltering)
{
    // Two texels, black and white, stretched over 8 pixels.
    auto image = quadrantImage(2, 1, {0, 0, 0, 255}, kWhite, {0, 0, 0, 255}, kWhite);
    // The upper and lower colour pairs of the image are the same, so its single row is black then
    // white whichever pair fills it.
    auto tex = textureOf(image.get());
    PixelRenderer r(8, 1);
    tex->setAliasTexParameters();
    r.beginFrame();
    r.drawQuad(rectQuad(Rect(0, 0, 8, 1), tex.get(), kWhite));
    // The centre of pixel 3 falls at 3.5 / 8 * 2 = 0.875, inside the first texel. Pixel 4 falls at
    // 1.125, inside the second.
    EXPECT_EQ(at(r, 3, 0), Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(r, 4, 0), kWhite);
    // The filter is changed on the same texture between two frames, so it has to be looked up at
    // drawing time.
    tex->setAntiAliasTexParameters();
    r.beginFrame();
    r.drawQuad(rectQuad(Rect(0, 0, 8, 1), tex.get(), kWhite));
    Color4B mid = at(r, 3, 0);
    // The texel centres are at 0.5 and 1.5, so 0.875 is a blend with 0.375 of white, about 96. The
    // wide bounds accept other roundings but neither pure texel.
    EXPECT_GT(mid.r, 40);
    EXPECT_LT(mid.r, 215);
}

TEST(PixelRenderer, FrameMappingScalesDesignPoints)
{
    PixelRenderer r(20, 20);
    r.setFrameMapping({2.f, 2.f, 0.f, 0.f});
    r.beginFrame();
    r.drawQuad(rectQuad(Rect(1, 1, 3, 3), nullptr, kRed));
    // The scale of 2 maps the design range 1 to 4 onto pixels 2 to 8, so 2 and 7 are the first and
    // last covered, and 1 and 8 lie just outside.
    EXPECT_EQ(at(r, 2, 2), kRed);
    EXPECT_EQ(at(r, 7, 7), kRed);
    EXPECT_EQ(at(r, 8, 8), Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(r, 1, 1), Color4B(0, 0, 0, 255));
}

TEST(PixelRenderer, ClipRectanglesNestAndRestore)
{
    PixelRenderer r(20, 20);
    r.beginFrame();
    r.pushClipRect(Rect(0, 0, 10, 10));
    r.pushClipRect(Rect(5, 5, 10, 10)); // intersected: 5..10
    r.drawQuad(rectQuad(Rect(0, 0, 20, 20), nullptr, kRed));
    r.popClipRect();
    // This quad lies outside the inner clip but inside the outer one, so it appears only if the
    // pop brings back the outer rectangle. The blue quad after the second pop lies outside both.
    r.drawQuad(rectQuad(Rect(0, 0, 3, 3), nullptr, kGreen));
    r.popClipRect();
    r.drawQuad(rectQuad(Rect(15, 15, 5, 5), nullptr, kBlue));
    EXPECT_EQ(at(r, 7, 7), kRed);
    // This point is inside the second rectangle alone. It would be red if the inner clip replaced
    // the outer one instead of being intersected with it.
    EXPECT_EQ(at(r, 11, 11), Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(r, 4, 7), Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(r, 1, 1), kGreen);
    EXPECT_EQ(at(r, 17, 17), kBlue);
}

TEST(PixelRenderer, StencilMasksAndInvertsAndNests)
{
    PixelRenderer r(20, 20);
    r.beginFrame();
    // Stencil: the left half. Inverted: content only on the right half.
    r.beginStencil({true, 1.f});
    // Draws between beginStencil and beginStencilContent only shape the mask. Their white must not
    // reach the frame, which is why (3, 3) is expected black below.
    r.drawQuad(rectQuad(Rect(0, 0, 10, 20), nullptr, kWhite));
    r.beginStencilContent();
    r.drawQuad(rectQuad(Rect(0, 0, 20, 20), nullptr, kRed));
    // Nested, not inverted: the top half, within the outer right half.
    r.beginStencil({false, 1.f});
    r.drawQuad(rectQuad(Rect(0, 10, 20, 10), nullptr, kWhite));
    r.beginStencilContent();
    r.drawQuad(rectQuad(Rect(0, 0, 20, 20), nullptr, kGreen));
    // The first call closes the nested mask, the second the outer one.
    r.endStencil();
    r.endStencil();
    EXPECT_EQ(at(r, 3, 3), Color4B(0, 0, 0, 255));
    // This point is inside the nested mask but outside the outer one, so nesting has to combine
    // both.
    EXPECT_EQ(at(r, 3, 15), Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(r, 15, 3), kRed);
    EXPECT_EQ(at(r, 15, 15), kGreen);
}

// The mask is a texture stretched to twice its size: opaque over x 0 to 4 and transparent over 4
// to 8. The sampled columns 1 and 6 keep clear of the middle, where smooth filtering mixes the two
// alphas.
TEST(PixelRenderer, StencilAlphaThresholdUsesTexelAlpha)
{
    // Left half opaque, right half transparent.
    auto tex = textureOf(quadrantImage(4, 4, kWhite, {0, 0, 0, 0}, kWhite, {0, 0, 0, 0}).get());
    for (float threshold : {1.f, 0.5f}) {
        SCOPED_TRACE(threshold);
        PixelRenderer r(8, 8);
        r.beginFrame();
        r.beginStencil({false, threshold});
        r.drawQuad(rectQuad(Rect(0, 0, 8, 8), tex.get(), kWhite));
        r.beginStencilContent();
        r.drawQuad(rectQuad(Rect(0, 0, 8, 8), nullptr, kRed));
        r.endStencil();
        EXPECT_EQ(at(r, 1, 4), kRed);
        // With threshold 1 the whole quad counts; below it only the opaque texels.
        EXPECT_EQ(at(r, 6, 4), threshold >= 1.f ? kRed : Color4B(0, 0, 0, 255));
    }
}

TEST(PixelRenderer, RenderTargetsReceiveDrawingUntilPopped)
{
    PixelRenderer r(10, 10);
    r.beginFrame();
    RefPtr<Image> target = adoptRef(new Image());
    target->initWithSize(4, 4);
    // From here until the pop the default mapping puts world y 0 at the last row of the 4 x 4
    // image, so the quad fills rows 2 and 3.
    r.pushRenderTarget(target.get(), TargetMapping());
    r.drawQuad(rectQuad(Rect(0, 0, 2, 2), nullptr, kRed));
    r.popRenderTarget();
    r.drawQuad(rectQuad(Rect(8, 8, 2, 2), nullptr, kGreen));
    EXPECT_EQ(target->getPixel(0, 3), kRed); // bottom-left of the target
    EXPECT_EQ(target->getPixel(3, 0), Color4B(0, 0, 0, 0));
    // The red quad was drawn at the same world position, so black here shows that it did not also
    // reach the main frame.
    EXPECT_EQ(at(r, 0, 0), Color4B(0, 0, 0, 255));
    EXPECT_EQ(at(r, 9, 9), kGreen);

    // Stored bottom row first, clip rectangles included.
    RefPtr<Image> bottomUp = adoptRef(new Image());
    bottomUp->initWithSize(4, 4);
    TargetMapping flipped;
    // World y 0 is now row 0, which the clip pushed inside the target has to follow.
    flipped.bottomUp = true;
    r.pushRenderTarget(bottomUp.get(), flipped);
    r.pushClipRect(Rect(0, 0, 2, 2));
    r.drawQuad(rectQuad(Rect(0, 0, 4, 4), nullptr, kBlue));
    r.popClipRect();
    r.popRenderTarget();
    EXPECT_EQ(bottomUp->getPixel(1, 1), kBlue);
    // The quad covers the whole target and only the clip limits it. If the clip were not flipped
    // as well, it would cover rows 2 and 3 and this pixel would be blue.
    EXPECT_EQ(bottomUp->getPixel(1, 3), Color4B(0, 0, 0, 0));
    EXPECT_EQ(bottomUp->getPixel(3, 1), Color4B(0, 0, 0, 0));
}

TEST(PixelRenderer, RotatedQuadCoversItsShape)
{
    // Untextured, a smooth texture (edge mask) and a crisp one (outlined by the texture).
    auto smooth = textureOf(solidImage(4, 4, kRed).get());
    // A separate texture object, because the filter setting belongs to the texture and would
    // change the smooth one too.
    auto crisp = textureOf(solidImage(4, 4, kRed).get());
    crisp->setAliasTexParameters();
    for (Texture2D* texture : {static_cast<Texture2D*>(nullptr), smooth.get(), crisp.get()}) {
        SCOPED_TRACE(texture ? (texture->isAntiAlias() ? "smooth" : "crisp") : "solid");
        PixelRenderer r(40, 40);
        r.beginFrame();
        QuadCommand q;
        // Rotation by 45 degrees happens about the quad's centre, as the rectangle is centred on
        // the origin and moved to (20, 20) afterwards.
        Mat4 t = Mat4::translation({20, 20, 0}) * Mat4::rotation({0, 0, 1}, 0.785398f);
        setQuadCorners(q, t, Rect(-10, -10, 20, 20), QuadTexCoords::fromPixelRect(Rect(0, 0, 4, 4), Size(4, 4)), kWhite);
        q.texture = texture;
        // The textured quads take their red from the texels and need white corners. Without a
        // texture the corners must bring the colour themselves.
        if (!texture)
            for (auto& c : q.corners)
                c.color = kRed;
        r.drawQuad(q);
        EXPECT_EQ(at(r, 20, 20), kRed);
        EXPECT_EQ(at(r, 20, 32), kRed); // a corner of the diamond points up (14.1 from the centre)
        EXPECT_EQ(at(r, 31, 20), kRed);
        EXPECT_EQ(at(r, 31, 31), Color4B(0, 0, 0, 255)); // the square's unrotated corner is empty
        // The half diagonal is 10 * 1.414 = 14.1. The centre of this pixel is 16.5 above the
        // middle and so outside, while the one at y 32 is 12.5 above and inside.
        EXPECT_EQ(at(r, 20, 36), Color4B(0, 0, 0, 255));
    }
}

TEST(PixelRenderer, BadTriangleIndicesAndDegenerateShapesDrawNothing)
{
    PixelRenderer r(8, 8);
    r.beginFrame();
    TrianglesCommand t;
    t.vertices.resize(3);
    t.vertices[0].position = {0, 0, 0};
    t.vertices[1].position = {8, 0, 0};
    t.vertices[2].position = {0, 8, 0};
    for (auto& v : t.vertices)
        v.color = kRed;
    // Two faults in one list: index 7 with only three vertices, and a last group of two indices
    // that makes no triangle.
    t.indices = {0, 1, 7, 0, 1};
    r.drawTriangles(t);
    EXPECT_EQ(at(r, 1, 1), Color4B(0, 0, 0, 255));
    t.indices = {0, 1, 2};
    r.drawTriangles(t);
    // The valid triangle proves that the command itself can draw, and leaves red behind so that
    // green from the next two shapes would show.
    EXPECT_EQ(at(r, 1, 1), kRed);
    QuadCommand flat = rectQuad(Rect(0, 0, 0, 5), nullptr, kGreen);
    r.drawQuad(flat);
    QuadCommand nan = rectQuad(Rect(0, 0, 5, 5), nullptr, kGreen);
    // One corner that is not a number must drop the whole quad. The sampled pixel lies inside the
    // other corners' reach, so a partly drawn shape could be noticed.
    nan.corners[1].position.x = std::numeric_limits<float>::quiet_NaN();
    r.drawQuad(nan);
    EXPECT_EQ(at(r, 1, 1), kRed);
}

TEST(PixelRenderer, HugeQuadsFarBeyondTheFrameStillCoverIt)
{
    PixelRenderer r(16, 16);
    r.beginFrame();
    QuadCommand q;
    // The scale applies first, then the rotation, then the move to the frame's centre. The sides
    // become 200 * 10000 = 2,000,000 units long, and the tilt of 0.3 radians keeps them from being
    // parallel to the frame.
    Mat4 t = Mat4::translation({8, 8, 0}) * Mat4::rotation({0, 0, 1}, 0.3f) * Mat4::scale({10000, 10000, 1});
    // Default texture coordinates will do, because the quad has no texture.
    setQuadCorners(q, t, Rect(-100, -100, 200, 200), QuadTexCoords(), kGreen);
    r.drawQuad(q);
    EXPECT_EQ(at(r, 0, 0), kGreen);
    EXPECT_EQ(at(r, 15, 15), kGreen);
}

TEST(PixelRenderer, WrapModesRepeatOrMirrorBeyondTheTexture)
{
    // Texels: red, green; the quad asks for two texture widths.
    auto tex = textureOf(quadrantImage(2, 1, kRed, kGreen, kRed, kGreen).get());
    tex->setAliasTexParameters();
    struct Case {
        int wrap;
        Color4B third, fourth;
    };
    // The four pixels ask for texels 0 to 3 of a texture that is two wide. Repeating gives red,
    // green, red, green, and mirroring gives red, green, green, red. Clamping to the edge holds
    // the last texel. The border is transparent, so the clear colour stays.
    const Case cases[] = {{gl::REPEAT, kRed, kGreen},
                          {gl::MIRRORED_REPEAT, kGreen, kRed},
                          {gl::CLAMP_TO_EDGE, kGreen, kGreen},
                          {gl::CLAMP_TO_BORDER, Color4B(0, 0, 0, 255), Color4B(0, 0, 0, 255)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wrap);
        // This sets filters and wrap modes together, so the nearest filter is named again to keep
        // each pixel on one texel.
        tex->setTexParameters({gl::NEAREST, gl::NEAREST, c.wrap, c.wrap});
        PixelRenderer r(4, 1);
        r.beginFrame();
        QuadCommand q;
        setQuadCorners(q, Mat4(), Rect(0, 0, 4, 1), QuadTexCoords::fromPixelRect(Rect(0, 0, 4, 1), Size(2, 1)), kWhite);
        q.texture = tex.get();
        r.drawQuad(q);
        EXPECT_EQ(at(r, 0, 0), kRed);
        EXPECT_EQ(at(r, 1, 0), kGreen);
        EXPECT_EQ(at(r, 2, 0), c.third);
        EXPECT_EQ(at(r, 3, 0), c.fourth);
    }
}

TEST(PixelRenderer, TextureWithoutPixelsDrawsNothing)
{
    PixelRenderer r(4, 4);
    r.beginFrame();
    RefPtr<Texture2D> empty = adoptRef(new Texture2D());
    // The quad's colour is red on purpose: a null texture means a solid fill, and a texture
    // without pixels must not be treated the same way.
    r.drawQuad(rectQuad(Rect(0, 0, 4, 4), empty.get(), kRed));
    EXPECT_EQ(at(r, 1, 1), Color4B(0, 0, 0, 255));
}
