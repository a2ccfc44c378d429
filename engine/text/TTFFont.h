#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/RefPtr.h"
#include "engine/text/Font.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace engine {

// A glyph drawn as coverage (alpha) pixels.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    // The pen on the baseline, in the bitmap's pixels (x from the left, y from the top).
    int originX = 0;
    int originY = 0;
    // width × height coverage values, rows from the top.
    std::vector<uint8_t> alpha;
};

// Synthesised styles of a vector font.
enum TTFStyle : unsigned {
    kTTFStyleNormal = 0,
    kTTFStyleBold = 1u << 0,
    kTTFStyleItalic = 1u << 1,
};

// A vector font at one size, read by SDL2_ttf from the bytes of a TTF/OTF file. One point
// of the size is one pixel of the rasterised glyphs.
class TTFFont : public Font {
public:
    // Sizes are clamped to this range.
    static constexpr float kMinSize = 1.f;
    static constexpr float kMaxSize = 512.f;

    // Opens a font from the file's bytes; null when they are not a font SDL2_ttf reads.
    static RefPtr<TTFFont> createWithData(Bytes data, float size, unsigned style = kTTFStyleNormal);
    ~TTFFont() override;

    float getSize() const { return _size; }
    unsigned getStyle() const { return _style; }

    float getLineHeight() const override { return _lineHeight; }
    float getAscent() const override { return _ascent; }
    // A code point the font does not cover gets the font's "missing glyph" box.
    bool getGlyphMetrics(char32_t code, GlyphMetrics& out) const override;
    float getKerning(char32_t left, char32_t right) const override;

    // The glyph's coverage pixels (cached); null for glyphs without pixels (spaces).
    const GlyphBitmap* getGlyphBitmap(char32_t code) const;

private:
    TTFFont() = default;

    Bytes _data; // SDL2_ttf reads from it for the font's whole life
    _TTF_Font* _font = nullptr;
    float _size = 0.f;
    unsigned _style = kTTFStyleNormal;
    float _lineHeight = 0.f;
    float _ascent = 0.f;
    // Lookup caches keyed by code point (never iterated).
    mutable std::unordered_map<char32_t, GlyphMetrics> _metrics;
    mutable std::unordered_map<uint64_t, float> _kerning;
    mutable std::unordered_map<char32_t, std::unique_ptr<GlyphBitmap>> _bitmaps;
};

} // namespace engine
