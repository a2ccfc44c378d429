/*
 * Turns a string into placed glyphs, lines and a content size. layoutText measures and scales each
 * code point, collects a paragraph up to a newline, and has findBreak and LineBuilder cut it into
 * lines. While lines are built, pens are relative to their own line's start. Only when all lines
 * are known can the content size be fixed, and a last pass then moves every pen to its aligned
 * position, with y growing upwards.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A glyph the layout has measured but not yet placed on a line.
struct MeasuredGlyph {
    char32_t code = 0;
    // Position in the source text; it runs ahead of the position among glyphs once newlines or
    // undrawable characters have been skipped.
    std::size_t index = 0;
    GlyphMetrics metrics;
};

// Builds lines from measured glyphs; the caller decides where lines end.
class LineBuilder {
public:
    LineBuilder(const Font& font, const TextLayoutOptions& options, TextLayout& out)
        : _font(font), _options(options), _out(out)
    {
    }

    // Pen advance from `previous` to `glyph`, kerning and extra kerning included.
    float step(const MeasuredGlyph* previous, const MeasuredGlyph& glyph) const
    {
        if (!previous)
            return 0.f;
        // The advance already carries the scale, while additionalKerning is added as given:
        // advance 10, extra 1 and scaled kerning -2 move the pen by 9.
        return previous->metrics.advance + _options.additionalKerning
            + _font.getKerning(previous->code, glyph.code) * _options.fontScale;
    }

    // Width of glyphs [first, last) laid out on one line.
    float width(const std::vector<MeasuredGlyph>& glyphs, std::size_t first, std::size_t last) const
    {
        if (first >= last)
            return 0.f;
        float pen = 0.f;
        for (std::size_t i = first + 1; i < last; ++i)
            pen += step(&glyphs[i - 1], glyphs[i]);
        // The last glyph counts with its full advance and no kerning after it: three advances of
        // 10 with kerning -1 give 9 + 9 + 10 = 28. findBreak measures the same way, so a line it
        // accepts has the width reported here.
        return pen + glyphs[last - 1].metrics.advance;
    }

    // Appends glyphs [first, last) as one line; an empty range gives a line of zero width. Both
    // `firstGlyph` and the glyphs' line number are taken from the output sizes before anything is
    // pushed.
    void emit(const std::vector<MeasuredGlyph>& glyphs, std::size_t first, std::size_t last)
    {
        TextLine line;
        line.firstGlyph = _out.glyphs.size();
        line.glyphCount = last - first;
        float pen = 0.f;
        for (std::size_t i = first; i < last; ++i) {
            pen += step(i > first ? &glyphs[i - 1] : nullptr, glyphs[i]);
            PlacedGlyph placed;
            placed.code = glyphs[i].code;
            placed.index = glyphs[i].index;
            placed.line = _out.lines.size();
            placed.pen = Vec2(pen, 0.f);
            placed.metrics = glyphs[i].metrics;
            _out.glyphs.push_back(placed);
        }
        line.width = width(glyphs, first, last);
        _out.lines.push_back(line);
    }

private:
    const Font& _font;
    const TextLayoutOptions& _options;
    TextLayout& _out;
};

// Where the line that starts at `start` must end so that it fits `wrapWidth`; returns the
// end (exclusive) and the start of the next line.
std::pair<std::size_t, std::size_t> findBreak(const std::vector<MeasuredGlyph>& glyphs, std::size_t start,
                                              float wrapWidth, bool breakAnywhere, const LineBuilder& builder)
{
    // With advances of 10, no kerning and a wrap width of 35, "aa bb" overflows at the second b
    // (30 + 10). The last break is 3, after the space; trimming gives {2, 3}, so the line is "aa"
    // and the next starts at "bb".
    const std::size_t count = glyphs.size();
    std::size_t lastBreak = start; // a line may end here (exclusive), start means none yet
    float pen = 0.f;
    for (std::size_t i = start; i < count; ++i) {
        const char32_t code = glyphs[i].code;
        const bool space = utf8::isBreakingSpace(code);
        // Noted before the width test, so a glyph that overflows can itself move to the next line.
        if (i > start && (utf8::isCjk(code) || breakAnywhere))
            lastBreak = i; // before an ideograph (or any character)
        if (i > start)
            pen += builder.step(&glyphs[i - 1], glyphs[i]);
        // Spaces may hang past the edge; they are dropped at the break.
        if (!space && i > start && pen + glyphs[i].metrics.advance > wrapWidth + 1e-3f) {
            // Without a break opportunity the word is cut before the overflowing glyph. The glyph
            // at `start` is never tested, so one wider than the wrap width still gets a line.
            // Either way `next` lies past `start`, which the caller's loop needs to finish.
            std::size_t end = lastBreak > start ? lastBreak : i;
            std::size_t next = end;
            while (next < count && utf8::isBreakingSpace(glyphs[next].code))
                ++next;
            // If only spaces precede the break, `end` falls back to `start` and the line is empty.
            while (end > start && utf8::isBreakingSpace(glyphs[end - 1].code))
                --end;
            return {end, next};
        }
        // Noted after the width test, since this break only serves glyphs that follow.
        if (space || utf8::isCjk(code))
            lastBreak = i + 1; // after a space or an ideograph
    }
    // The rest fits; trailing spaces of a paragraph are kept and count towards its width.
    return {count, count};
}

} // namespace

TextLayout layoutText(const std::u32string& text, const Font& font, const TextLayoutOptions& options)
{
    TextLayout out;
    const float scale = options.fontScale > 0.f ? options.fontScale : 1.f;
    out.lineHeight = options.lineHeight > 0.f ? options.lineHeight : font.getLineHeight() * scale;
    const float ascent = font.getAscent() * scale;

    // An explicit maximum wins over the box width; with neither positive, lines end only at
    // newlines.
    float wrapWidth = options.maxLineWidth > 0.f ? options.maxLineWidth : options.dimensions.width;
    const bool wrapping = options.wrap && wrapWidth > 0.f;

    LineBuilder builder(font, options, out);
    std::vector<MeasuredGlyph> paragraph;
    auto flushParagraph = [&]() {
        if (paragraph.empty()) {
            builder.emit(paragraph, 0, 0); // an empty line still takes its height
            return;
        }
        std::size_t start = 0;
        while (start < paragraph.size()) {
            if (!wrapping) {
                builder.emit(paragraph, start, paragraph.size());
                break;
            }
            auto [end, next] = findBreak(paragraph, start, wrapWidth, options.breakWithoutSpace, builder);
            builder.emit(paragraph, start, end);
            start = next;
        }
        paragraph.clear();
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t code = text[i];
        if (code == U'\n') {
            flushParagraph();
            continue;
        }
        // Dropped so that "\r\n" counts as one line end.
        if (code == U'\r')
            continue;
        MeasuredGlyph glyph;
        glyph.code = code;
        glyph.index = i;
        // Skipped characters leave no gap, and their neighbours are kerned as if adjacent.
        if (!font.getGlyphMetrics(code, glyph.metrics))
            continue;
        // Scaling here, once, lets breaking and placement work in final units.
        glyph.metrics.advance *= scale;
        glyph.metrics.box = Rect(glyph.metrics.box.origin * scale, glyph.metrics.box.size * scale);
        paragraph.push_back(glyph);
    }
    // Flushes the last paragraph even when it is empty, so "a\n" gives two lines, while empty text
    // gives none.
    if (!text.empty())
        flushParagraph();

    // Box of the text, then alignment inside the content box.
    const std::size_t lineCount = out.lines.size();
    float textWidth = 0.f;
    for (const TextLine& line : out.lines)
        textWidth = std::max(textWidth, line.width);
    // Spacing lies only between lines: three lines of 20 with spacing 5 make 70.
    const float textHeight =
        lineCount == 0 ? 0.f : out.lineHeight * static_cast<float>(lineCount) + options.lineSpacing * static_cast<float>(lineCount - 1);
    out.contentSize.width = options.dimensions.width > 0.f ? options.dimensions.width : textWidth;
    out.contentSize.height = options.dimensions.height > 0.f ? options.dimensions.height : std::max(0.f, textHeight);

    // y grows upwards, so the first line starts at the box's full height. For text of 70 in a box
    // of 100, CENTER lowers the top to 85 and BOTTOM to 70. Text taller than the box makes the
    // difference negative, and CENTER then overflows equally at both ends.
    float top = out.contentSize.height;
    if (options.vAlign == TextVAlignment::CENTER)
        top -= (out.contentSize.height - textHeight) * 0.5f;
    else if (options.vAlign == TextVAlignment::BOTTOM)
        top -= out.contentSize.height - textHeight;

    for (std::size_t l = 0; l < lineCount; ++l) {
        TextLine& line = out.lines[l];
        // Continuing with top 85, the second line starts at 85 - 25 = 60; an ascent of 16 puts its
        // baseline at 44.
        line.top = top - static_cast<float>(l) * (out.lineHeight + options.lineSpacing);
        line.baseline = line.top - ascent;
        // Negative when the line is wider than the box; RIGHT then lets it stick out on the left.
        const float room = out.contentSize.width - line.width;
        if (options.hAlign == TextHAlignment::CENTER)
            line.left = room * 0.5f;
        else if (options.hAlign == TextHAlignment::RIGHT)
            line.left = room;
        // emit left x relative to the line, so this shift must be applied exactly once.
        for (std::size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
            out.glyphs[g].pen.x += line.left;
            out.glyphs[g].pen.y = line.baseline;
        }
    }
    return out;
}

} // namespace engine
