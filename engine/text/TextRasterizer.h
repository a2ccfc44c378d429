#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/text/TTFFont.h"
#include "engine/text/TextLayout.h"

#include <cstdint>
#include <vector>

namespace engine {

// Outline sizes and shadow blurs are kept within this many points.
constexpr int kMaxTextEffectSize = 16;

// The look of rasterised text. Colours are straight (not premultiplied) RGBA; sizes in
// points (one point is one pixel of the picture).
struct TextStyle {
    Color4B textColor{255, 255, 255, 255};
    // A border of `outlineSize` around every glyph, drawn below the glyphs.
    int outlineSize = 0;
    Color4B outlineColor{0, 0, 0, 255};
    // A soft halo around the glyphs.
    bool glow = false;
    Color4B glowColor{255, 255, 255, 255};
    // A copy of the glyphs (and outline) moved by `shadowOffset` (y up), softened by
    // `shadowBlur`, below everything else.
    bool shadow = false;
    Color4B shadowColor{0, 0, 0, 255};
    Vec2 shadowOffset{2.f, -2.f};
    int shadowBlur = 0;
    bool underline = false;
    bool strikethrough = false;
};

// Premultiplied RGBA8888 pixels of laid-out text, rows from the top. The content box of the
// layout starts `marginLeft` pixels from the left and `marginBottom` pixels from the bottom;
// the margins hold outline, glow and shadow reaching outside it.
struct TextBitmap {
    int width = 0;
    int height = 0;
    int marginLeft = 0;
    int marginBottom = 0;
    std::vector<uint8_t> pixels;

    bool empty() const { return pixels.empty(); }
};

// Pixels outside the content box an effect may reach (sizes taken as pixels).
int textEffectMargin(const TextStyle& style);

// Draws the layout's glyphs with the font and style, `scale` pixels per point (the font
// must then be the layout's font at `scale` times its size). Empty when the layout has no
// area. Pictures larger than kMaxTextBitmapSide on a side are cut to it. The margins are
// in pixels.
TextBitmap rasterizeText(const TextLayout& layout, const TTFFont& font, const TextStyle& style, float scale = 1.f);

constexpr int kMaxTextBitmapSide = 4096;

} // namespace engine
