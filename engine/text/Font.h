#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"

namespace engine {

// Measures of one glyph, in points.
struct GlyphMetrics {
    // How far the pen moves after the glyph.
    float advance = 0.f;
    // The glyph's picture relative to the pen on the baseline (y grows upwards).
    Rect box;
};

// What text layout needs to know of a font: line measures, glyph advances and kerning.
// Vector (TTF) and bitmap (BMFont) fonts both provide it.
class Font : public Ref {
public:
    // Distance between the baselines of two consecutive lines.
    virtual float getLineHeight() const = 0;
    // Distance from the top of a line down to its baseline.
    virtual float getAscent() const = 0;
    // Fills `out` for a code point; false when the font has nothing to draw for it (the
    // layout then skips the character).
    virtual bool getGlyphMetrics(char32_t code, GlyphMetrics& out) const = 0;
    // Pen correction between two successive code points (negative moves them closer).
    virtual float getKerning(char32_t left, char32_t right) const = 0;

protected:
    Font() = default;
};

} // namespace engine
