#include "engine/renderer/PixelRenderer.h"

#include "engine/base/GLView.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Texture2D.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <unordered_map>

namespace engine {

namespace {

// Blend factor pairs that pixman reproduces exactly for premultiplied sources.
// A SRC_ALPHA source factor asks for the source colour to be multiplied by its alpha; the
// pixel renderer's sources are premultiplied already (textures always, vertex colours of
// untextured primitives are premultiplied for it), so it reads as ONE.
struct BlendEntry {
    int src;
    int dst;
    pixman_op_t op;
};

const BlendEntry kBlendTable[] = {
    {gl::ONE, gl::ONE_MINUS_SRC_ALPHA, PIXMAN_OP_OVER},
    {gl::ONE, gl::ONE, PIXMAN_OP_ADD},
    {gl::ONE, gl::ZERO, PIXMAN_OP_SRC},
    {gl::ZERO, gl::ONE, PIXMAN_OP_DST},
    {gl::ZERO, gl::ZERO, PIXMAN_OP_CLEAR},
    {gl::ZERO, gl::ONE_MINUS_SRC_ALPHA, PIXMAN_OP_OUT_REVERSE},
    {gl::ZERO, gl::SRC_ALPHA, PIXMAN_OP_IN_REVERSE},
    {gl::ONE_MINUS_DST_ALPHA, gl::ONE, PIXMAN_OP_OVER_REVERSE},
    {gl::DST_ALPHA, gl::ZERO, PIXMAN_OP_IN},
    {gl::ONE_MINUS_DST_ALPHA, gl::ZERO, PIXMAN_OP_OUT},
    {gl::DST_ALPHA, gl::ONE_MINUS_SRC_ALPHA, PIXMAN_OP_ATOP},
    {gl::ONE_MINUS_DST_ALPHA, gl::SRC_ALPHA, PIXMAN_OP_ATOP_REVERSE},
    {gl::ONE_MINUS_DST_ALPHA, gl::ONE_MINUS_SRC_ALPHA, PIXMAN_OP_XOR},
    // s + d·(1 − s) is pixman's screen, channel by channel.
    {gl::ONE, gl::ONE_MINUS_SRC_COLOR, PIXMAN_OP_SCREEN},
    // s·d + d·(1 − αs): pixman's multiply adds s·(1 − αd), so it is exact on opaque targets.
    {gl::DST_COLOR, gl::ONE_MINUS_SRC_ALPHA, PIXMAN_OP_MULTIPLY},
};

int normalisedSourceFactor(int src) { return src == gl::SRC_ALPHA ? gl::ONE : src; }

// The operator for a pair; false in `exact` when the pair is drawn as normal blending.
pixman_op_t blendOperator(const BlendFunc& blend, bool* exact)
{
    int src = normalisedSourceFactor(blend.src);
    for (const BlendEntry& e : kBlendTable) {
        if (e.src == src && e.dst == blend.dst) {
            *exact = true;
            return e.op;
        }
    }
    *exact = false;
    return PIXMAN_OP_OVER;
}

// Operators that change destination pixels where the source is absent; for them the
// primitive's shape must act as a clip, not as a mask.
bool isUnbounded(pixman_op_t op)
{
    return op == PIXMAN_OP_SRC || op == PIXMAN_OP_CLEAR || op == PIXMAN_OP_IN || op == PIXMAN_OP_OUT
           || op == PIXMAN_OP_IN_REVERSE || op == PIXMAN_OP_ATOP_REVERSE;
}

bool isNearestFilter(int filter) { return filter == gl::NEAREST || filter == 0x2700 || filter == 0x2702; }

pixman_repeat_t repeatFor(int wrap)
{
    switch (wrap) {
    case gl::REPEAT:
        return PIXMAN_REPEAT_NORMAL;
    case gl::MIRRORED_REPEAT:
        return PIXMAN_REPEAT_REFLECT;
    case gl::CLAMP_TO_BORDER:
        return PIXMAN_REPEAT_NONE;
    default:
        return PIXMAN_REPEAT_PAD;
    }
}

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    PixelRect intersect(const PixelRect& o) const
    {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// A corner in target pixels (x right, y down) with its texel position.
struct DeviceVertex {
    double x = 0, y = 0;
    double u = 0, v = 0;
};

// One primitive: a triangle, or a quad (corners bl, br, tl, tr: triangles 0-1-2 and 1-3-2).
struct Primitive {
    DeviceVertex v[4];
    int corners = 4;
    Texture2D* texture = nullptr;
    Color4B color;
    BlendFunc blend;
};

// Pictures are drawn in pixman's native 32-bit ARGB layout, for which it has its fast
// paths; Images (RGBA bytes) are converted when a target is pushed or popped and when a
// texture is first sampled after a change.
constexpr pixman_format_code_t kWorkFormat = PIXMAN_a8r8g8b8;

struct WorkPixels {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    void load(const Image& image)
    {
        width = image.getWidth();
        height = image.getHeight();
        pixels.resize(static_cast<std::size_t>(width) * height);
        const unsigned char* p = image.getData();
        for (uint32_t& v : pixels) {
            v = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[2]);
            p += 4;
        }
    }
    void store(Image& image) const
    {
        if (image.getWidth() != width || image.getHeight() != height)
            return;
        unsigned char* p = image.getMutableData();
        for (uint32_t v : pixels) {
            p[0] = static_cast<unsigned char>(v >> 16);
            p[1] = static_cast<unsigned char>(v >> 8);
            p[2] = static_cast<unsigned char>(v);
            p[3] = static_cast<unsigned char>(v >> 24);
            p += 4;
        }
    }
    pixman_image_t* wrap()
    {
        return pixman_image_create_bits(kWorkFormat, width, height, pixels.data(), width * 4);
    }
};

// An 8-bit coverage buffer of a rectangle, rows padded to 4 bytes as pixman wants.
struct Coverage {
    int width = 0, height = 0, stride = 0;
    std::vector<uint8_t> bytes;
    void reset(int w, int h, uint8_t value)
    {
        width = w;
        height = h;
        stride = (w + 3) & ~3;
        bytes.assign(static_cast<std::size_t>(stride) * h, value);
    }
    uint8_t* row(int y) { return bytes.data() + static_cast<std::size_t>(y) * stride; }
    pixman_image_t* wrap()
    {
        return pixman_image_create_bits(PIXMAN_a8, width, height, reinterpret_cast<uint32_t*>(bytes.data()), stride);
    }
};

struct StencilLayer {
    StencilSettings settings;
    bool building = true;
    // Target-sized: 255 where the stencil was drawn, then (after beginStencilContent) 255
    // where content may be drawn.
    std::vector<uint8_t> mask;
};

struct TargetState {
    RefPtr<Image> image;
    // The pixels being drawn; written back to the image when the target is popped (the
    // frame: when it is asked for).
    WorkPixels work;
    pixman_image_t* pixels = nullptr;
    bool dirty = false;
    // The image's version the work pixels match.
    uint64_t version = 0;
    TargetMapping mapping;
    std::vector<PixelRect> clips;
    std::vector<StencilLayer> stencils;

    PixelRect bounds() const { return {0, 0, image->getWidth(), image->getHeight()}; }
    PixelRect clip() const { return clips.empty() ? bounds() : clips.back(); }
};

pixman_fixed_t toFixed(double v) { return pixman_double_to_fixed(v); }

} // namespace

// A texture's pixels in the work layout, remade when the image changes.
struct SourceCopy {
    RefPtr<Image> image;
    uint64_t version = 0;
    WorkPixels work;
};

struct PixelRenderer::State {
    std::vector<TargetState> targets;
    std::vector<Mat4> views;
    // Copies of sampled textures, in the order first sampled; the map only finds them.
    std::vector<std::unique_ptr<SourceCopy>> sources;
    std::unordered_map<const Image*, SourceCopy*> sourceIndex;

    TargetState& target() { return targets.back(); }

    void pushTarget(Image* image, const TargetMapping& mapping)
    {
        targets.emplace_back();
        TargetState& t = targets.back();
        t.image = image;
        t.work.load(*image);
        t.version = image->getVersion();
        t.pixels = t.work.wrap();
        t.mapping = mapping;
    }
    // Picks up changes made to a target's image directly (a render texture cleared between
    // begin and end) before drawing on.
    void syncTarget(TargetState& t)
    {
        if (t.image->getVersion() == t.version)
            return;
        reload(t);
    }
    void reload(TargetState& t)
    {
        t.work.load(*t.image);
        t.version = t.image->getVersion();
        t.dirty = false;
    }
    // Writes a target's drawing back into its image.
    void flush(TargetState& t)
    {
        if (!t.dirty)
            return;
        t.work.store(*t.image);
        t.version = t.image->getVersion();
        t.dirty = false;
    }
    void popTarget()
    {
        flush(targets.back());
        pixman_image_unref(targets.back().pixels);
        targets.pop_back();
    }

    // A pixman image of a texture's current pixels, to sample from (the caller unrefs it).
    pixman_image_t* sourceImage(Image* image)
    {
        // A target being drawn: its work pixels are newer than the image. The innermost
        // target is copied first, since drawing would overwrite what is being read.
        for (std::size_t i = targets.size(); i-- > 0;) {
            TargetState& t = targets[i];
            if (t.image.get() != image)
                continue;
            if (i + 1 < targets.size())
                return t.work.wrap();
            pixman_image_t* copy = pixman_image_create_bits(kWorkFormat, t.work.width, t.work.height, nullptr, 0);
            pixman_image_composite32(PIXMAN_OP_SRC, t.pixels, nullptr, copy, 0, 0, 0, 0, 0, 0, t.work.width,
                                     t.work.height);
            return copy;
        }
        SourceCopy*& entry = sourceIndex[image];
        if (!entry) {
            sources.push_back(std::make_unique<SourceCopy>());
            entry = sources.back().get();
            entry->image = image;
            entry->version = image->getVersion() + 1; // forces the first load
        }
        if (entry->version != image->getVersion()) {
            entry->work.load(*image);
            entry->version = image->getVersion();
        }
        return entry->work.wrap();
    }
    // Forgets copies of textures nobody else holds any more.
    void dropUnusedSources()
    {
        std::vector<std::unique_ptr<SourceCopy>> kept;
        sourceIndex.clear();
        for (auto& source : sources) {
            if (source->image->getReferenceCount() > 1) {
                sourceIndex[source->image.get()] = source.get();
                kept.push_back(std::move(source));
            }
        }
        sources.swap(kept);
    }
    ~State()
    {
        while (!targets.empty())
            popTarget();
    }

    DeviceVertex toDevice(const DrawVertex& vertex, const Texture2D* texture) const
    {
        const TargetState& t = targets.back();
        Vec3 p = views.empty() ? vertex.position : views.back().transformPoint(vertex.position);
        DeviceVertex d;
        d.x = static_cast<double>(p.x) * t.mapping.scaleX + t.mapping.offsetX;
        double up = static_cast<double>(p.y) * t.mapping.scaleY + t.mapping.offsetY;
        d.y = t.mapping.bottomUp ? up : t.image->getHeight() - up;
        if (texture) {
            d.u = static_cast<double>(vertex.texCoord.x) * texture->getPixelsWide();
            d.v = static_cast<double>(vertex.texCoord.y) * texture->getPixelsHigh();
        }
        return d;
    }
};

namespace {

bool finite(const Primitive& p)
{
    for (int i = 0; i < p.corners; ++i)
        if (!std::isfinite(p.v[i].x) || !std::isfinite(p.v[i].y) || !std::isfinite(p.v[i].u) || !std::isfinite(p.v[i].v))
            return false;
    return true;
}

PixelRect boundsOf(const Primitive& p)
{
    double minX = p.v[0].x, maxX = p.v[0].x, minY = p.v[0].y, maxY = p.v[0].y;
    for (int i = 1; i < p.corners; ++i) {
        minX = std::min(minX, p.v[i].x);
        maxX = std::max(maxX, p.v[i].x);
        minY = std::min(minY, p.v[i].y);
        maxY = std::max(maxY, p.v[i].y);
    }
    // Far outside any target: the caller intersects with the target anyway.
    auto clampInt = [](double v) { return static_cast<int>(std::max(-1.0e6, std::min(1.0e6, v))); };
    return {clampInt(std::floor(minX)), clampInt(std::floor(minY)), clampInt(std::ceil(maxX)), clampInt(std::ceil(maxY))};
}

bool nearInteger(double v) { return std::fabs(v - std::round(v)) < 1e-3; }

// A quad whose corners are whole pixels of an axis-aligned rectangle needs no edge mask.
bool isPixelAlignedRect(const Primitive& p)
{
    if (p.corners != 4)
        return false;
    const DeviceVertex *bl = &p.v[0], *br = &p.v[1], *tl = &p.v[2], *tr = &p.v[3];
    auto same = [](double a, double b) { return std::fabs(a - b) < 1e-3; };
    bool aligned = (same(bl->x, tl->x) && same(br->x, tr->x) && same(bl->y, br->y) && same(tl->y, tr->y))
                   || (same(bl->y, tl->y) && same(br->y, tr->y) && same(bl->x, br->x) && same(tl->x, tr->x));
    if (!aligned)
        return false;
    for (int i = 0; i < 4; ++i)
        if (!nearInteger(p.v[i].x) || !nearInteger(p.v[i].y))
            return false;
    return true;
}

// The share of pixel [i, i + 1) inside [lo, hi).
double spanCoverage(int i, double lo, double hi)
{
    return std::max(0.0, std::min(hi, i + 1.0) - std::max(lo, static_cast<double>(i)));
}

// An axis-aligned quad (corners need not be whole pixels): its coverage is the product of
// the horizontal and vertical overlaps, which is exact and much cheaper than rasterising.
bool coverAxisAlignedRect(const Primitive& p, const PixelRect& area, Coverage& coverage)
{
    if (p.corners != 4)
        return false;
    auto same = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
    const DeviceVertex *bl = &p.v[0], *br = &p.v[1], *tl = &p.v[2], *tr = &p.v[3];
    bool upright = same(bl->x, tl->x) && same(br->x, tr->x) && same(bl->y, br->y) && same(tl->y, tr->y);
    bool turned = same(bl->y, tl->y) && same(br->y, tr->y) && same(bl->x, br->x) && same(tl->x, tr->x);
    if (!upright && !turned)
        return false;
    double x0 = std::min({bl->x, br->x, tl->x}), x1 = std::max({bl->x, br->x, tl->x});
    double y0 = std::min({bl->y, br->y, tl->y}), y1 = std::max({bl->y, br->y, tl->y});
    coverage.reset(area.width(), area.height(), 0);
    std::vector<double> across(static_cast<std::size_t>(area.width()));
    for (int x = 0; x < area.width(); ++x)
        across[x] = spanCoverage(area.x0 + x, x0, x1);
    for (int y = 0; y < area.height(); ++y) {
        double down = spanCoverage(area.y0 + y, y0, y1);
        uint8_t* row = coverage.row(y);
        for (int x = 0; x < area.width(); ++x)
            row[x] = static_cast<uint8_t>(std::lround(across[x] * down * 255.0));
    }
    return true;
}

// The primitive's outline (a convex polygon) clipped to a rectangle, so that vertices far
// outside the target never reach pixman's 16.16 fixed point.
std::vector<DeviceVertex> clippedOutline(const Primitive& p, double x0, double y0, double x1, double y1)
{
    // Around the outline: bl, br, tr, tl for a quad.
    static const int kQuadOrder[4] = {0, 1, 3, 2};
    std::vector<DeviceVertex> polygon;
    polygon.reserve(8);
    for (int i = 0; i < p.corners; ++i)
        polygon.push_back(p.v[p.corners == 4 ? kQuadOrder[i] : i]);
    // One half-plane at a time: keep points with value(point) >= 0.
    auto clip = [&](auto value) {
        std::vector<DeviceVertex> out;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const DeviceVertex& a = polygon[i];
            const DeviceVertex& b = polygon[(i + 1) % polygon.size()];
            double va = value(a), vb = value(b);
            if (va >= 0)
                out.push_back(a);
            if ((va >= 0) != (vb >= 0)) {
                double t = va / (va - vb);
                DeviceVertex m;
                m.x = a.x + (b.x - a.x) * t;
                m.y = a.y + (b.y - a.y) * t;
                out.push_back(m);
            }
        }
        polygon.swap(out);
    };
    clip([&](const DeviceVertex& v) { return v.x - x0; });
    clip([&](const DeviceVertex& v) { return x1 - v.x; });
    clip([&](const DeviceVertex& v) { return v.y - y0; });
    clip([&](const DeviceVertex& v) { return y1 - v.y; });
    return polygon;
}

// Anti-aliased coverage of the primitive over `area`.
void rasterise(const Primitive& p, const PixelRect& area, Coverage& coverage)
{
    if (coverAxisAlignedRect(p, area, coverage))
        return;
    coverage.reset(area.width(), area.height(), 0);
    std::vector<DeviceVertex> outline =
        clippedOutline(p, area.x0 - 1.0, area.y0 - 1.0, area.x1 + 1.0, area.y1 + 1.0);
    if (outline.size() < 3)
        return;
    auto point = [&](const DeviceVertex& v) {
        pixman_point_fixed_t pt;
        pt.x = toFixed(v.x - area.x0);
        pt.y = toFixed(v.y - area.y0);
        return pt;
    };
    // A fan over the convex outline.
    std::vector<pixman_triangle_t> triangles;
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        pixman_triangle_t t;
        t.p1 = point(outline[0]);
        t.p2 = point(outline[i]);
        t.p3 = point(outline[i + 1]);
        triangles.push_back(t);
    }
    pixman_image_t* image = coverage.wrap();
    pixman_add_triangles(image, 0, 0, static_cast<int>(triangles.size()), triangles.data());
    pixman_image_unref(image);
}

// The mapping from target pixels to texels given by the first three corners; false when
// the primitive has no area or the mapping does not fit pixman's fixed point.
bool textureTransform(const Primitive& p, pixman_transform_t* out, double* texelsPerPixel)
{
    const DeviceVertex &a = p.v[0], &b = p.v[1], &c = p.v[2];
    double e11 = b.x - a.x, e12 = c.x - a.x, e21 = b.y - a.y, e22 = c.y - a.y;
    double det = e11 * e22 - e12 * e21;
    if (std::fabs(det) < 1e-9)
        return false;
    double i11 = e22 / det, i12 = -e12 / det, i21 = -e21 / det, i22 = e11 / det;
    double f11 = b.u - a.u, f12 = c.u - a.u, f21 = b.v - a.v, f22 = c.v - a.v;
    double m11 = f11 * i11 + f12 * i21, m12 = f11 * i12 + f12 * i22;
    double m21 = f21 * i11 + f22 * i21, m22 = f21 * i12 + f22 * i22;
    pixman_f_transform ft;
    ft.m[0][0] = m11;
    ft.m[0][1] = m12;
    ft.m[0][2] = a.u - (m11 * a.x + m12 * a.y);
    ft.m[1][0] = m21;
    ft.m[1][1] = m22;
    ft.m[1][2] = a.v - (m21 * a.x + m22 * a.y);
    ft.m[2][0] = 0;
    ft.m[2][1] = 0;
    ft.m[2][2] = 1;
    *texelsPerPixel = std::fabs(m11 * m22 - m12 * m21);
    return pixman_transform_from_pixman_f_transform(out, &ft) != 0;
}

// Whether a quad shows its whole texture edge to edge with nearest sampling: then the
// texture's own border outlines the quad exactly and no coverage mask is needed. (With
// bilinear sampling the border would fade over half a texel, unlike clamped sampling.)
bool showsWholeTexture(const Primitive& p)
{
    if (!p.texture || p.corners != 4)
        return false;
    const Texture2D::TexParams& params = p.texture->getTexParameters();
    if (!isNearestFilter(params.minFilter) || !isNearestFilter(params.magFilter))
        return false;
    const double w = p.texture->getPixelsWide(), h = p.texture->getPixelsHigh();
    double minU = p.v[0].u, maxU = p.v[0].u, minV = p.v[0].v, maxV = p.v[0].v;
    for (int i = 1; i < 4; ++i) {
        minU = std::min(minU, p.v[i].u);
        maxU = std::max(maxU, p.v[i].u);
        minV = std::min(minV, p.v[i].v);
        maxV = std::max(maxV, p.v[i].v);
    }
    const double e = 1e-4;
    return std::fabs(minU) < e && std::fabs(minV) < e && std::fabs(maxU - w) < e && std::fabs(maxV - h) < e;
}

// The texture as a pixman source sampling the primitive's texels at target pixels.
// `outlined`: texels outside the texture are transparent, so the texture draws its shape.
pixman_image_t* textureSource(PixelRenderer::State& state, const Primitive& p, bool outlined = false)
{
    pixman_transform_t transform;
    double texelsPerPixel = 1;
    if (!textureTransform(p, &transform, &texelsPerPixel))
        return nullptr;
    pixman_image_t* image = state.sourceImage(p.texture->getImage());
    if (!image)
        return nullptr;
    const Texture2D::TexParams& params = p.texture->getTexParameters();
    int filter = texelsPerPixel <= 1.0 + 1e-6 ? params.magFilter : params.minFilter;
    pixman_image_set_transform(image, &transform);
    pixman_image_set_filter(image, isNearestFilter(filter) ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(image, outlined ? PIXMAN_REPEAT_NONE : repeatFor(params.wrapS));
    return image;
}

pixman_image_t* solid(const Color4B& c, bool componentAlpha)
{
    pixman_color_t colour;
    colour.red = static_cast<uint16_t>(c.r * 257);
    colour.green = static_cast<uint16_t>(c.g * 257);
    colour.blue = static_cast<uint16_t>(c.b * 257);
    colour.alpha = static_cast<uint16_t>(c.a * 257);
    pixman_image_t* image = pixman_image_create_solid_fill(&colour);
    if (componentAlpha)
        pixman_image_set_component_alpha(image, 1);
    return image;
}

uint8_t mul8(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// Composites `source` (sampled at target pixels when `sourceAtTarget`, else from 0,0) into
// `area` of the target: the colour factor `alpha` scales the source, `coverage` (may be
// null: everything covered) limits where pixels change.
void compose(TargetState& target, pixman_op_t op, pixman_image_t* source, bool sourceAtTarget, uint8_t alpha,
             Coverage* coverage, const PixelRect& area)
{
    int sx = sourceAtTarget ? area.x0 : 0, sy = sourceAtTarget ? area.y0 : 0;
    int w = area.width(), h = area.height();
    if (!coverage || !isUnbounded(op)) {
        pixman_image_t* mask = nullptr;
        if (coverage) {
            if (alpha != 255)
                for (int y = 0; y < h; ++y) {
                    uint8_t* row = coverage->row(y);
                    for (int x = 0; x < w; ++x)
                        row[x] = mul8(row[x], alpha);
                }
            mask = coverage->wrap();
        } else if (alpha != 255) {
            mask = solid(Color4B(0, 0, 0, alpha), false);
        }
        pixman_image_composite32(op, source, mask, target.pixels, sx, sy, 0, 0, area.x0, area.y0, w, h);
        if (mask)
            pixman_image_unref(mask);
        return;
    }
    // Unbounded operator with a shape: draw into a copy of the area, then blend the copy
    // back in proportion to the coverage, so pixels outside the shape stay as they were.
    pixman_image_t* copy = pixman_image_create_bits(kWorkFormat, w, h, nullptr, 0);
    pixman_image_composite32(PIXMAN_OP_SRC, target.pixels, nullptr, copy, area.x0, area.y0, 0, 0, 0, 0, w, h);
    pixman_image_t* mask = alpha != 255 ? solid(Color4B(0, 0, 0, alpha), false) : nullptr;
    pixman_image_composite32(op, source, mask, copy, sx, sy, 0, 0, 0, 0, w, h);
    if (mask)
        pixman_image_unref(mask);
    const uint8_t* drawn = reinterpret_cast<const uint8_t*>(pixman_image_get_data(copy));
    int drawnStride = pixman_image_get_stride(copy);
    uint8_t* work = reinterpret_cast<uint8_t*>(target.work.pixels.data());
    const std::size_t workStride = static_cast<std::size_t>(target.work.width) * 4;
    for (int y = 0; y < h; ++y) {
        const uint8_t* cov = coverage->row(y);
        const uint8_t* src = drawn + static_cast<std::size_t>(y) * drawnStride;
        uint8_t* dst = work + static_cast<std::size_t>(area.y0 + y) * workStride + static_cast<std::size_t>(area.x0) * 4;
        for (int x = 0; x < w * 4; ++x) {
            unsigned c = cov[x / 4];
            dst[x] = static_cast<uint8_t>((src[x] * c + dst[x] * (255 - c) + 127) / 255);
        }
    }
    pixman_image_unref(copy);
}

// Multiplies the coverage by the content mask of the innermost stencil.
void applyStencil(const TargetState& target, const PixelRect& area, Coverage& coverage)
{
    const std::vector<uint8_t>& mask = target.stencils.back().mask;
    int width = target.image->getWidth();
    for (int y = 0; y < area.height(); ++y) {
        uint8_t* row = coverage.row(y);
        const uint8_t* m = mask.data() + static_cast<std::size_t>(area.y0 + y) * width + area.x0;
        for (int x = 0; x < area.width(); ++x)
            row[x] = mul8(row[x], m[x]);
    }
}

// Marks the stencil pixels the primitive sets: inside its shape (at least half covered)
// and, with a threshold below 1, where the texel alpha exceeds the threshold.
void drawStencilPrimitive(PixelRenderer::State& state, const Primitive& p, const PixelRect& area, bool aligned)
{
    TargetState& target = state.target();
    StencilLayer& layer = target.stencils.back();
    Coverage coverage;
    if (aligned)
        coverage.reset(area.width(), area.height(), 255);
    else
        rasterise(p, area, coverage);

    float threshold = layer.settings.alphaThreshold;
    Coverage alpha;
    bool testAlpha = threshold < 1.f;
    unsigned limit = static_cast<unsigned>(std::max(0.f, threshold) * 255.f);
    if (testAlpha) {
        alpha.reset(area.width(), area.height(), p.color.a);
        if (p.texture) {
            pixman_image_t* source = textureSource(state, p);
            if (!source)
                return;
            pixman_image_t* out = alpha.wrap();
            pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, out, area.x0, area.y0, 0, 0, 0, 0, area.width(),
                                     area.height());
            pixman_image_unref(out);
            pixman_image_unref(source);
        }
    }
    int width = target.image->getWidth();
    for (int y = 0; y < area.height(); ++y) {
        const uint8_t* cov = coverage.row(y);
        const uint8_t* a = testAlpha ? alpha.row(y) : nullptr;
        uint8_t* m = layer.mask.data() + static_cast<std::size_t>(area.y0 + y) * width + area.x0;
        for (int x = 0; x < area.width(); ++x)
            if (cov[x] >= 128 && (!a || a[x] > limit))
                m[x] = 255;
    }
}

// Draws one primitive into the current target (or its building stencil). Returns false
// when the blend pair is not reproduced and was drawn as normal blending.
bool drawPrimitive(PixelRenderer::State& state, const Primitive& input, bool ignoreColour)
{
    TargetState& target = state.target();
    if (!finite(input))
        return true;
    PixelRect area = boundsOf(input).intersect(target.clip()).intersect(target.bounds());
    if (area.empty())
        return true;
    Primitive p = input;
    if (ignoreColour)
        p.color = Color4B(255, 255, 255, 255);
    bool aligned = isPixelAlignedRect(p);
    state.syncTarget(target);
    target.dirty = true;

    if (!target.stencils.empty() && target.stencils.back().building) {
        drawStencilPrimitive(state, p, area, aligned);
        return true;
    }

    bool exact = false;
    pixman_op_t op = blendOperator(p.blend, &exact);
    if (op == PIXMAN_OP_DST)
        return exact;

    Coverage coverage;
    bool hasCoverage = false;
    bool outlined = !aligned && target.stencils.empty() && !isUnbounded(op) && showsWholeTexture(p);
    if (!aligned && !outlined) {
        rasterise(p, area, coverage);
        hasCoverage = true;
    }
    if (!target.stencils.empty()) {
        if (!hasCoverage)
            coverage.reset(area.width(), area.height(), 255);
        hasCoverage = true;
        applyStencil(target, area, coverage);
    }

    Color4B c = p.color;
    if (!p.texture) {
        // The colour is the source; a straight-alpha factor premultiplies it.
        if (p.blend.src == gl::SRC_ALPHA)
            c = Color4B(mul8(c.r, c.a), mul8(c.g, c.a), mul8(c.b, c.a), c.a);
        pixman_image_t* source = solid(c, false);
        compose(target, op, source, false, 255, hasCoverage ? &coverage : nullptr, area);
        pixman_image_unref(source);
        return exact;
    }

    pixman_image_t* texture = textureSource(state, p, outlined);
    if (!texture)
        return exact;
    bool grey = c.r == c.a && c.g == c.a && c.b == c.a;
    if (grey) {
        compose(target, op, texture, true, c.a, hasCoverage ? &coverage : nullptr, area);
    } else {
        // Tint: texel × colour per component into a scratch picture, then blend that.
        pixman_image_t* tinted = pixman_image_create_bits(kWorkFormat, area.width(), area.height(), nullptr, 0);
        pixman_image_t* tint = solid(c, true);
        pixman_image_composite32(PIXMAN_OP_SRC, texture, tint, tinted, area.x0, area.y0, 0, 0, 0, 0, area.width(),
                                 area.height());
        pixman_image_unref(tint);
        compose(target, op, tinted, false, 255, hasCoverage ? &coverage : nullptr, area);
        pixman_image_unref(tinted);
    }
    pixman_image_unref(texture);
    return exact;
}


} // namespace

namespace {
// One colour for a primitive whose corners differ (gradients are not reproduced).
Color4B averageColor(std::initializer_list<Color4B> colors)
{
    unsigned r = 0, g = 0, b = 0, a = 0, n = 0;
    for (const Color4B& c : colors) {
        r += c.r;
        g += c.g;
        b += c.b;
        a += c.a;
        ++n;
    }
    auto avg = [n](unsigned sum) { return static_cast<uint8_t>((sum + n / 2) / n); };
    return Color4B(avg(r), avg(g), avg(b), avg(a));
}
} // namespace

PixelRenderer::PixelRenderer(int frameWidth, int frameHeight) : _state(std::make_unique<State>())
{
    setFrameSize(frameWidth, frameHeight);
}

PixelRenderer::~PixelRenderer() = default;

void PixelRenderer::setFrameSize(int width, int height)
{
    _state = std::make_unique<State>();
    _frame = adoptRef(new Image());
    _frame->initWithSize(std::max(1, width), std::max(1, height));
    _state->pushTarget(_frame.get(), _frameMapping);
}

TargetMapping PixelRenderer::mappingForView(const GLView& view)
{
    TargetMapping mapping;
    mapping.scaleX = view.getScaleX();
    mapping.scaleY = view.getScaleY();
    mapping.offsetX = view.getViewPortRect().origin.x;
    mapping.offsetY = view.getViewPortRect().origin.y;
    return mapping;
}

void PixelRenderer::configureForView(const GLView& view)
{
    const Size& frame = view.getFrameSize();
    int width = static_cast<int>(std::lround(frame.width)), height = static_cast<int>(std::lround(frame.height));
    if (width != getFrameWidth() || height != getFrameHeight())
        setFrameSize(width, height);
    setFrameMapping(mappingForView(view));
}

int PixelRenderer::getFrameWidth() const { return _frame->getWidth(); }
int PixelRenderer::getFrameHeight() const { return _frame->getHeight(); }

bool PixelRenderer::isBlendReproduced(const BlendFunc& blend)
{
    bool exact = false;
    blendOperator(blend, &exact);
    return exact;
}

void PixelRenderer::noteBlend(const BlendFunc& blend)
{
    if (std::find(_approximatedBlends.begin(), _approximatedBlends.end(), blend) == _approximatedBlends.end())
        _approximatedBlends.push_back(blend);
}

void PixelRenderer::beginFrame()
{
    // Commands left unbalanced by the last frame are dropped with their targets.
    while (_state->targets.size() > 1)
        _state->popTarget();
    TargetState& frame = _state->targets.front();
    frame.clips.clear();
    frame.stencils.clear();
    frame.mapping = _frameMapping;
    _state->views.clear();
    _state->dropUnusedSources();
    const Color4B& c = _clearColor;
    std::fill(frame.work.pixels.begin(), frame.work.pixels.end(),
              (uint32_t(c.a) << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | uint32_t(c.b));
    frame.dirty = true;
}

void PixelRenderer::endFrame() { _state->flush(_state->targets.front()); }

Image* PixelRenderer::getFrame() const
{
    _state->flush(_state->targets.front());
    return _frame.get();
}

void PixelRenderer::setFrameMapping(const TargetMapping& mapping)
{
    _frameMapping = mapping;
    _state->targets.front().mapping = mapping;
}

void PixelRenderer::drawQuad(const QuadCommand& command)
{
    if (command.texture && !command.texture->getImage())
        return;
    Primitive p;
    p.corners = 4;
    p.texture = command.texture;
    for (int i = 0; i < 4; ++i)
        p.v[i] = _state->toDevice(command.corners[i], p.texture);
    p.color = averageColor({command.corners[0].color, command.corners[1].color, command.corners[2].color,
                            command.corners[3].color});
    p.blend = command.blend;
    bool ignoreColour = command.programState && command.programState->getGLProgram()
                        && command.programState->getGLProgram()->ignoresVertexColor();
    if (!drawPrimitive(*_state, p, ignoreColour))
        noteBlend(p.blend);
}

void PixelRenderer::drawTriangles(const TrianglesCommand& command)
{
    if (command.texture && !command.texture->getImage())
        return;
    Primitive p;
    p.corners = 3;
    p.texture = command.texture;
    p.blend = command.blend;
    bool ignoreColour = command.programState && command.programState->getGLProgram()
                        && command.programState->getGLProgram()->ignoresVertexColor();
    const std::size_t vertexCount = command.vertices.size();
    for (std::size_t i = 0; i + 2 < command.indices.size(); i += 3) {
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            uint16_t index = command.indices[i + k];
            if (index >= vertexCount) {
                valid = false;
                break;
            }
            p.v[k] = _state->toDevice(command.vertices[index], p.texture);
        }
        if (!valid)
            continue;
        p.color = averageColor({command.vertices[command.indices[i]].color, command.vertices[command.indices[i + 1]].color,
                                command.vertices[command.indices[i + 2]].color});
        if (!drawPrimitive(*_state, p, ignoreColour))
            noteBlend(p.blend);
    }
}


void PixelRenderer::pushClipRect(const Rect& worldRect)
{
    TargetState& target = _state->target();
    const TargetMapping& m = target.mapping;
    int height = target.image->getHeight();
    double x0 = worldRect.getMinX() * m.scaleX + m.offsetX, x1 = worldRect.getMaxX() * m.scaleX + m.offsetX;
    double y0 = worldRect.getMaxY() * m.scaleY + m.offsetY;
    double y1 = worldRect.getMinY() * m.scaleY + m.offsetY;
    if (!m.bottomUp) {
        y0 = height - y0;
        y1 = height - y1;
    }
    auto px = [](double v) { return static_cast<int>(std::lround(std::max(-1.0e6, std::min(1.0e6, std::isfinite(v) ? v : 0.0)))); };
    PixelRect r{px(std::min(x0, x1)), px(std::min(y0, y1)), px(std::max(x0, x1)), px(std::max(y0, y1))};
    r = r.intersect(target.clip());
    if (r.empty())
        r = PixelRect{};
    target.clips.push_back(r);
}

void PixelRenderer::popClipRect()
{
    TargetState& target = _state->target();
    if (!target.clips.empty())
        target.clips.pop_back();
}

void PixelRenderer::beginStencil(const StencilSettings& settings)
{
    TargetState& target = _state->target();
    StencilLayer layer;
    layer.settings = settings;
    layer.mask.assign(static_cast<std::size_t>(target.image->getWidth()) * target.image->getHeight(), 0);
    target.stencils.push_back(std::move(layer));
}

void PixelRenderer::beginStencilContent()
{
    TargetState& target = _state->target();
    if (target.stencils.empty() || !target.stencils.back().building)
        return;
    StencilLayer& layer = target.stencils.back();
    layer.building = false;
    if (layer.settings.inverted)
        for (uint8_t& m : layer.mask)
            m = static_cast<uint8_t>(255 - m);
    // Nested stencils: content must also pass every outer stencil.
    if (target.stencils.size() >= 2) {
        const StencilLayer& outer = target.stencils[target.stencils.size() - 2];
        if (!outer.building)
            for (std::size_t i = 0; i < layer.mask.size(); ++i)
                layer.mask[i] = std::min(layer.mask[i], outer.mask[i]);
    }
}

void PixelRenderer::endStencil()
{
    TargetState& target = _state->target();
    if (!target.stencils.empty())
        target.stencils.pop_back();
}

void PixelRenderer::pushRenderTarget(Image* image, const TargetMapping& mapping)
{
    if (!image || image->isEmpty()) {
        // Keep pushes and pops balanced: draw into a throw-away pixel.
        RefPtr<Image> scratch = adoptRef(new Image());
        scratch->initWithSize(1, 1);
        _state->pushTarget(scratch.get(), mapping);
        return;
    }
    _state->pushTarget(image, mapping);
}

void PixelRenderer::popRenderTarget()
{
    if (_state->targets.size() > 1)
        _state->popTarget();
}

void PixelRenderer::pushViewTransform(const Mat4& worldToScreen) { _state->views.push_back(worldToScreen); }

void PixelRenderer::popViewTransform()
{
    if (!_state->views.empty())
        _state->views.pop_back();
}

} // namespace engine
