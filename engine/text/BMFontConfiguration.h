#pragma once

#include "engine/math/Rect.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One character of a bitmap font, in the page texture's pixels.
struct BMFontChar {
    // Rectangle in the page, origin at the page's top-left corner (y down).
    int x = 0, y = 0, width = 0, height = 0;
    // Where the picture goes relative to the pen: x right, y down from the line's top.
    int xOffset = 0, yOffset = 0;
    int xAdvance = 0;
    int page = 0;
};

// The contents of a BMFont descriptor in its text form: "info", "common", "page",
// "chars", "char", "kerning(s)" lines of `key=value` fields (quoted values may hold
// spaces). Unknown lines and keys are ignored.
class BMFontConfiguration {
public:
    // Parses the text. False, leaving the configuration empty, when the descriptor is
    // unusable: no "common" line, a non-positive line height, no page, or a page id
    // outside the page count. Single bad "char" or "kerning" lines (negative sizes, page
    // out of range, a code point that is no character, numbers that do not parse) are
    // skipped.
    bool parse(const std::string& text);

    bool isValid() const { return _valid; }
    const std::string& getFace() const { return _face; }
    // The size the font was drawn at ("info size"; its magnitude, 0 when absent).
    int getFontSize() const { return _fontSize; }
    int getLineHeight() const { return _lineHeight; }
    // From the line's top down to the baseline.
    int getBase() const { return _base; }
    int getScaleW() const { return _scaleW; }
    int getScaleH() const { return _scaleH; }
    // Page file names as written, index = page id.
    const std::vector<std::string>& getPageFiles() const { return _pages; }
    // Null when the font has no such character.
    const BMFontChar* findChar(char32_t code) const;
    std::size_t getCharCount() const { return _chars.size(); }
    int getKerning(char32_t first, char32_t second) const;

private:
    void clear();

    bool _valid = false;
    std::string _face;
    int _fontSize = 0;
    int _lineHeight = 0;
    int _base = 0;
    int _scaleW = 0;
    int _scaleH = 0;
    std::vector<std::string> _pages;
    std::map<char32_t, BMFontChar> _chars;
    std::map<std::pair<char32_t, char32_t>, int> _kernings;
};

} // namespace engine
