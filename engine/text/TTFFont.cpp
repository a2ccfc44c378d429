/*
 * Opens a font face from bytes in memory through SDL2_ttf and serves its metrics, kerning and
 * glyph pixels. createWithData does the setup and is the only way to obtain an object, so the
 * query methods can assume an open face. Those methods are const but fill mutable caches on first
 * use; entries stay until the font is destroyed.
 */
#include "engine/text/TTFFont.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool ensureTtfInit()
{
    if (TTF_WasInit() > 0)
        return true;
    return TTF_Init() == 0;
}

// Code points SDL2_ttf accepts; everything else is drawn as the replacement character.
Uint32 toTtfCode(char32_t code)
{
    return code > 0x10FFFF ? 0xFFFD : static_cast<Uint32>(code);
}

} // namespace

RefPtr<TTFFont> TTFFont::createWithData(Bytes data, float size, unsigned style)
{
    if (data.empty() || !ensureTtfInit())
        return nullptr;
    // Written as a negation so that NaN, which fails every comparison, also becomes the minimum
    // size.
    if (!(size >= kMinSize))
        size = kMinSize;
    size = std::min(size, kMaxSize);

    RefPtr<TTFFont> font = adoptRef(new TTFFont());
    // The bytes must reach their final home first: SDL_RWFromConstMem keeps a pointer to the
    // buffer and does not copy it.
    font->_data = std::move(data);
    SDL_RWops* source = SDL_RWFromConstMem(font->_data.data(), static_cast<int>(font->_data.size()));
    if (!source)
        return nullptr;
    // The face opens at a whole size, so 12.5 opens at 13 while getSize still reports 12.5.
    const int pointSize = std::max(1, static_cast<int>(std::lround(size)));
    // The 1 passes ownership of `source` to SDL2_ttf, which closes it even when opening fails.
    font->_font = TTF_OpenFontRW(source, 1, pointSize);
    if (!font->_font)
        return nullptr;

    int ttfStyle = TTF_STYLE_NORMAL;
    if (style & kTTFStyleBold)
        ttfStyle |= TTF_STYLE_BOLD;
    if (style & kTTFStyleItalic)
        ttfStyle |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(font->_font, ttfStyle);
    TTF_SetFontHinting(font->_font, TTF_HINTING_NORMAL);
    TTF_SetFontKerning(font->_font, 1);

    font->_size = size;
    font->_style = style;
    font->_lineHeight = static_cast<float>(TTF_FontLineSkip(font->_font));
    font->_ascent = static_cast<float>(TTF_FontAscent(font->_font));
    return font;
}

TTFFont::~TTFFont()
{
    // The face is closed in the destructor's body, before the members go, so `_data` is still
    // alive here. `_font` is null when createWithData gave up early.
    if (_font)
        TTF_CloseFont(_font);
}

bool TTFFont::getGlyphMetrics(char32_t code, GlyphMetrics& out) const
{
    auto it = _metrics.find(code);
    if (it != _metrics.end()) {
        out = it->second;
        return true;
    }
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    GlyphMetrics metrics;
    // A failed query leaves zero advance and an empty box, and that result is cached as well.
    // Otherwise minX 1, maxX 9, minY -3, maxY 7 give a box at (1, -3) of size 8 by 10.
    if (TTF_GlyphMetrics32(_font, toTtfCode(code), &minX, &maxX, &minY, &maxY, &advance) == 0) {
        metrics.advance = static_cast<float>(advance);
        metrics.box = Rect(static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX),
                           static_cast<float>(maxY - minY));
    }
    _metrics.emplace(code, metrics);
    out = metrics;
    return true;
}

float TTFFont::getKerning(char32_t left, char32_t right) const
{
    // The left code fills the high 32 bits, so the pairs "AV" and "VA" get different keys.
    const uint64_t key = (static_cast<uint64_t>(left) << 32) | static_cast<uint64_t>(right);
    auto it = _kerning.find(key);
    if (it != _kerning.end())
        return it->second;
    const float kerning = static_cast<float>(TTF_GetFontKerningSizeGlyphs32(_font, toTtfCode(left), toTtfCode(right)));
    _kerning.emplace(key, kerning);
    return kerning;
}

const GlyphBitmap* TTFFont::getGlyphBitmap(char32_t code) const
{
    // A cached null is a hit too, so glyphs without pixels are not tried again.
    auto it = _bitmaps.find(code);
    if (it != _bitmaps.end())
        return it->second.get();

    std::unique_ptr<GlyphBitmap> bitmap;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    const Uint32 ttfCode = toTtfCode(code);
    if (TTF_GlyphMetrics32(_font, ttfCode, &minX, &maxX, &minY, &maxY, &advance) == 0 && maxX > minX
        && maxY > minY) {
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(_font, ttfCode, SDL_Color{255, 255, 255, 255});
        // In ARGB8888 the alpha is the top byte of the 32-bit pixel value on either byte order,
        // which the shift by 24 below relies on.
        SDL_Surface* surface =
            rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (surface && SDL_LockSurface(surface) == 0) {
            bitmap = std::make_unique<GlyphBitmap>();
            bitmap->width = surface->w;
            bitmap->height = surface->h;
            // SDL2_ttf draws a glyph with the pen at the left edge (or further right when
            // the glyph reaches left of the pen) and the baseline at the font's ascent.
            bitmap->originX = std::max(0, -minX);
            bitmap->originY = TTF_FontAscent(_font);
            bitmap->alpha.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
            for (int y = 0; y < surface->h; ++y) {
                // Rows are stepped by pitch, in bytes, because a surface may pad them; the alpha
                // array is packed without padding.
                const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(surface->pixels)
                                                                  + static_cast<std::ptrdiff_t>(y) * surface->pitch);
                for (int x = 0; x < surface->w; ++x)
                    bitmap->alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w)
                                  + static_cast<std::size_t>(x)] = static_cast<uint8_t>(row[x] >> 24);
            }
            SDL_UnlockSurface(surface);
        }
        if (surface)
            SDL_FreeSurface(surface);
        if (rendered)
            SDL_FreeSurface(rendered);
    }
    // Taken before the move empties `bitmap`. The map owns the object through a unique_ptr, so its
    // address survives rehashing and stays valid as long as the font.
    const GlyphBitmap* result = bitmap.get();
    _bitmaps.emplace(code, std::move(bitmap));
    return result;
}

} // namespace engine
