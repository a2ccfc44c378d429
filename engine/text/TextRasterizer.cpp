/*
 * Draws laid-out text into one coverage mask, derives the masks of the effects from it and
 * composites them into premultiplied RGBA. Glyph bitmaps and line bars are united in a single
 * Coverage, which dilate, shift and blur turn into outline, glow and shadow. The paint step then
 * lays the masks over one another from the bottom up, so the order of its calls decides what
 * covers what. Sizes arrive in points and are turned into pixels once, before the margin is
 * computed, because textEffectMargin takes them as pixels.
 */
#include "engine/text/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// Used twice for the glow, once to widen the mask and once to blur it, so the halo reaches 6
// pixels and textEffectMargin reserves 7. It is a pixel count and does not grow with the scale.
constexpr int kGlowRadius = 3;
constexpr float kMaxShadowOffset = 256.f;

// Coverage values (0..255) over the whole picture, rows from the top.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;

    Coverage(int w, int h) : width(w), height(h), alpha(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0) {}
    uint8_t at(int x, int y) const
    {
        // Reading 0 outside the picture lets the filters below run over the borders without checks
        // of their own.
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 0;
        return alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
    // Unites `value` with the pixel (coverage of either).
    void add(int x, int y, unsigned value)
    {
        if (x < 0 || y < 0 || x >= width || y >= height || value == 0)
            return;
        uint8_t& a = alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
        // Adds both values and takes off their overlap, so 128 united with 128 gives 256 - 64 =
        // 192, and 255 with anything stays 255. The result cannot pass 255, which a plain sum in a
        // byte would.
        a = static_cast<uint8_t>(a + value - (a * value + 127) / 255);
    }
};

// Largest coverage within `radius` pixels (a round brush).
Coverage dilate(const Coverage& in, int radius)
{
    Coverage out(in.width, in.height);
    if (radius <= 0)
        return in;
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            unsigned best = 0;
            // The extra `radius` in the distance limit rounds the brush: radius 1 allows 2 and so
            // takes in the diagonals, while radius 2 allows 6, which keeps (2,1) but drops the
            // corner (2,2). Rows stop early once full coverage is found.
            for (int dy = -radius; dy <= radius && best < 255; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    if (dx * dx + dy * dy <= radius * radius + radius)
                        best = std::max<unsigned>(best, in.at(x + dx, y + dy));
            out.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(in.width) + static_cast<std::size_t>(x)] =
                static_cast<uint8_t>(best);
        }
    return out;
}

// Box blur of the given radius, horizontally then vertically.
Coverage blur(const Coverage& in, int radius)
{
    if (radius <= 0)
        return in;
    // The divisor stays the full span even at the borders, where the missing pixels count as 0. A
    // single pixel of 255 blurred with radius 1 becomes 85 after the horizontal pass and 28 after
    // the vertical one.
    const unsigned span = static_cast<unsigned>(2 * radius + 1);
    Coverage across(in.width, in.height);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            unsigned sum = 0;
            for (int d = -radius; d <= radius; ++d)
                sum += in.at(x + d, y);
            across.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(in.width) + static_cast<std::size_t>(x)] =
                static_cast<uint8_t>(sum / span);
        }
    Coverage out(in.width, in.height);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            unsigned sum = 0;
            for (int d = -radius; d <= radius; ++d)
                sum += across.at(x, y + d);
            out.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(in.width) + static_cast<std::size_t>(x)] =
                static_cast<uint8_t>(sum / span);
        }
    return out;
}

// Moves the mask right by `dx` and down by `dy`. What leaves the picture is lost and uncovered
// pixels become 0.
Coverage shift(const Coverage& in, int dx, int dy)
{
    Coverage out(in.width, in.height);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            out.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(in.width) + static_cast<std::size_t>(x)] =
                in.at(x - dx, y - dy);
    return out;
}

// Paints `color` (straight) through the coverage over the premultiplied pixels.
void paint(std::vector<uint8_t>& pixels, const Coverage& coverage, const Color4B& color)
{
    for (std::size_t i = 0; i < coverage.alpha.size(); ++i) {
        const unsigned a = (coverage.alpha[i] * static_cast<unsigned>(color.a) + 127) / 255;
        if (a == 0)
            continue;
        uint8_t* px = &pixels[i * 4];
        // Source-over on premultiplied pixels. Each colour term is at most `a` and each kept term
        // at most `keep`, so the sums fit a byte. White with a = 128 over opaque black gives 128
        // in the colour channels and 128 + 127 = 255 in alpha.
        const unsigned keep = 255 - a;
        px[0] = static_cast<uint8_t>((color.r * a + 127) / 255 + (px[0] * keep + 127) / 255);
        px[1] = static_cast<uint8_t>((color.g * a + 127) / 255 + (px[1] * keep + 127) / 255);
        px[2] = static_cast<uint8_t>((color.b * a + 127) / 255 + (px[2] * keep + 127) / 255);
        px[3] = static_cast<uint8_t>(a + (px[3] * keep + 127) / 255);
    }
}

void fillBar(Coverage& coverage, int left, int right, int top, int thickness)
{
    for (int y = top; y < top + thickness; ++y)
        for (int x = left; x < right; ++x)
            coverage.add(x, y, 255);
}

// The shadow's offset, kept within kMaxShadowOffset points (not-a-number counts as 0).
Vec2 shadowShift(const TextStyle& style)
{
    // The finite test comes first because std::clamp hands not-a-number back unchanged, which must
    // not reach the integer conversions. Infinity also becomes 0, not the limit.
    auto keep = [](float v) { return std::isfinite(v) ? std::clamp(v, -kMaxShadowOffset, kMaxShadowOffset) : 0.f; };
    return Vec2(keep(style.shadowOffset.x), keep(style.shadowOffset.y));
}

} // namespace

// Takes the largest reach of the effects, not their sum, since they all start from the same text.
// Only the shadow adds up, being a moved and blurred copy of the outlined mask: outline 1, offset
// (2,-2) and blur 2 need 1 + 2 + 2 = 5.
int textEffectMargin(const TextStyle& style)
{
    const int outline = std::max(0, style.outlineSize);
    int margin = outline;
    if (style.glow)
        margin = std::max(margin, kGlowRadius * 2 + 1);
    if (style.shadow) {
        const Vec2 offset = shadowShift(style);
        const int reach = static_cast<int>(std::ceil(std::max(std::fabs(offset.x), std::fabs(offset.y))));
        margin = std::max(margin, outline + reach + std::max(0, style.shadowBlur));
    }
    return margin;
}

TextBitmap rasterizeText(const TextLayout& layout, const TTFFont& font, const TextStyle& requested, float scale)
{
    TextBitmap out;
    const float k = std::isfinite(scale) && scale > 0.f ? scale : 1.f;
    const float limit = static_cast<float>(kMaxTextBitmapSide);
    // The negated comparisons also turn away not-a-number. Returning here leaves `pixels`
    // unassigned, which is what makes the result empty().
    if (!(layout.contentSize.width > 0.f) || !(layout.contentSize.height > 0.f)
        || !std::isfinite(layout.contentSize.width) || !std::isfinite(layout.contentSize.height))
        return out;
    const int contentW = static_cast<int>(std::ceil(std::min(layout.contentSize.width * k, limit)));
    const int contentH = static_cast<int>(std::ceil(std::min(layout.contentSize.height * k, limit)));
    // Effect sizes are in points: in pixels they grow with the scale.
    TextStyle style = requested;
    // The limit applies in points, before scaling: 20 points at scale 2 are cut to 16 and become
    // 32 pixels.
    auto pixels = [k](int points) { return static_cast<int>(std::lround(std::clamp(points, 0, kMaxTextEffectSize) * k)); };
    style.outlineSize = pixels(style.outlineSize);
    style.shadowBlur = pixels(style.shadowBlur);
    style.shadowOffset = shadowShift(style) * k;
    const int margin = textEffectMargin(style);
    out.width = std::min(contentW + 2 * margin, kMaxTextBitmapSide);
    out.height = std::min(contentH + 2 * margin, kMaxTextBitmapSide);
    out.marginLeft = margin;
    // A picture cut to the size limit keeps the top of the text; its bottom edge then
    // lies above the content box's bottom (a negative margin).
    out.marginBottom = out.height - margin - contentH;

    // Rows are counted from the top of the picture; the content box's top is row `margin`.
    const float topRow = static_cast<float>(margin + contentH);
    Coverage text(out.width, out.height);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // The bitmap is used at its own size while only the pen position is scaled, hence the need
        // for a font already sized for `scale`. Glyphs without a bitmap draw nothing.
        const GlyphBitmap* bitmap = font.getGlyphBitmap(glyph.code);
        if (!bitmap)
            continue;
        const int penX = margin + static_cast<int>(std::lround(glyph.pen.x * k));
        // Pen y grows upwards and rows grow downwards: with a margin of 5, a content height of 20
        // and a pen at 6, the baseline is row 19.
        const int baselineRow = static_cast<int>(std::lround(topRow - glyph.pen.y * k));
        const int left = penX - bitmap->originX;
        const int top = baselineRow - bitmap->originY;
        for (int by = 0; by < bitmap->height; ++by)
            for (int bx = 0; bx < bitmap->width; ++bx)
                text.add(left + bx, top + by,
                         bitmap->alpha[static_cast<std::size_t>(by) * static_cast<std::size_t>(bitmap->width)
                                       + static_cast<std::size_t>(bx)]);
    }

    // The bars go into the text mask itself, so they take the text colour and get outline, glow
    // and shadow like the glyphs.
    if (style.underline || style.strikethrough) {
        const int thickness = std::max(1, static_cast<int>(std::lround(layout.lineHeight * k / 16.f)));
        for (const TextLine& line : layout.lines) {
            if (line.glyphCount == 0)
                continue;
            const int left = margin + static_cast<int>(std::lround(line.left * k));
            const int right = margin + static_cast<int>(std::lround((line.left + line.width) * k));
            const int baselineRow = static_cast<int>(std::lround(topRow - line.baseline * k));
            if (style.underline)
                fillBar(text, left, right, baselineRow + thickness, thickness);
            // `font` is already at the scaled size, so unlike the line measures its size is not
            // multiplied by `k`. A size of 20 puts the bar 6 rows above the baseline.
            if (style.strikethrough)
                fillBar(text, left, right, baselineRow - static_cast<int>(std::lround(font.getSize() * 0.3f)), thickness);
        }
    }

    out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4, 0);
    // With no outline this is a plain copy of the text, so the shadow can use it in both cases.
    const Coverage outline = dilate(text, style.outlineSize);
    if (style.shadow) {
        const Vec2 offset = shadowShift(style);
        const int dx = static_cast<int>(std::lround(offset.x));
        const int dy = -static_cast<int>(std::lround(offset.y)); // rows grow downwards
        paint(out.pixels, blur(shift(outline, dx, dy), style.shadowBlur), style.shadowColor);
    }
    if (style.glow)
        paint(out.pixels, blur(dilate(text, kGlowRadius), kGlowRadius), style.glowColor);
    // The outline mask also covers the area under the glyphs, so the text must be painted after
    // it; soft glyph edges then blend into the outline colour.
    if (style.outlineSize > 0)
        paint(out.pixels, outline, style.outlineColor);
    paint(out.pixels, text, style.textColor);
    return out;
}

} // namespace engine
