// Bitmap-font descriptors and texts from arbitrary bytes: parsing, UTF-8 decoding and
// layout never crash, and every placed glyph stays a glyph of the text.

#include "engine/text/BMFont.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte picks the options, the rest splits at the first NUL into descriptor
    // and text.
    if (size == 0)
        return 0;
    const uint8_t flags = data[0];
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t split = rest.find('\0');
    const std::string descriptor = rest.substr(0, split);
    const std::string text = split == std::string::npos ? std::string() : rest.substr(split + 1);

    engine::RefPtr<engine::BMFont> font = engine::BMFont::createWithText(descriptor, "fonts/fuzz.fnt");
    const std::u32string codes = engine::utf8::decode(text);
    if (engine::utf8::decode(engine::utf8::encode(codes)) != codes)
        std::abort();
    if (!font)
        return 0;

    engine::TextLayoutOptions options;
    options.maxLineWidth = static_cast<float>(flags & 0x0F) * 8.f;
    options.wrap = (flags & 0x10) != 0;
    options.hAlign = static_cast<engine::TextHAlignment>((flags >> 5) % 3);
    options.vAlign = static_cast<engine::TextVAlignment>((flags >> 6) % 3);
    options.dimensions = engine::Size((flags & 0x20) ? 50.f : 0.f, (flags & 0x40) ? 30.f : 0.f);
    const engine::TextLayout layout = engine::layoutText(codes, *font, options);
    for (const engine::PlacedGlyph& glyph : layout.glyphs)
        if (glyph.index >= codes.size() || glyph.code != codes[glyph.index])
            std::abort();
    return 0;
}
