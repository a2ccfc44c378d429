#pragma once

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/text/Font.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// How a text is laid out; every length is in points.
struct TextLayoutOptions {
    // Lines longer than this wrap (0: only explicit newlines end lines). When 0, a positive
    // `dimensions.width` is the wrapping width.
    float maxLineWidth = 0.f;
    // False keeps every paragraph on one line whatever the widths say.
    bool wrap = true;
    // Wrapped lines may break between any two characters, not only at spaces.
    bool breakWithoutSpace = false;
    // A fixed box for the text; a zero width or height follows the text in that direction.
    Size dimensions;
    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::TOP;
    // Added to the advance of every glyph but the last of a line.
    float additionalKerning = 0.f;
    // Extra space between lines (may be negative).
    float lineSpacing = 0.f;
    // Replaces the font's line height when positive.
    float lineHeight = 0.f;
    // Multiplies every font measure (bitmap fonts drawn at another size).
    float fontScale = 1.f;
};

// One glyph placed by the layout.
struct PlacedGlyph {
    char32_t code = 0;
    // Index of the code point in the laid-out text.
    std::size_t index = 0;
    std::size_t line = 0;
    // Pen position on the baseline, in the content box (origin lower-left, y up).
    Vec2 pen;
    // The font's metrics, already multiplied by the font scale.
    GlyphMetrics metrics;
};

struct TextLine {
    // From the first glyph's pen to the last glyph's advance.
    float width = 0.f;
    // x of the line's start after alignment and y of its baseline, in the content box.
    float left = 0.f;
    float baseline = 0.f;
    // Top edge of the line in the content box.
    float top = 0.f;
    std::size_t firstGlyph = 0;
    std::size_t glyphCount = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    // The laid-out text's box, or the fixed dimensions where they are set.
    Size contentSize;
    // Height of one line (the font's or the override), scaled.
    float lineHeight = 0.f;
};

// Lays out `text` (code points) in lines: explicit newlines end paragraphs; with a wrapping
// width a line breaks at the last space that keeps it inside, a word longer than the width
// breaks between characters, and CJK characters break anywhere. Spaces where a line wraps
// are dropped. Lines are aligned inside the content box.
TextLayout layoutText(const std::u32string& text, const Font& font, const TextLayoutOptions& options);

} // namespace engine
