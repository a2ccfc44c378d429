/*
 * Produces BMFont descriptors in text form, so that tests can have a font without a prepared file.
 * makeGridFont() fills a description with evenly spaced characters, and writeBMFont() turns any
 * description into the lines of the format. Neither makes the page image, and the counts come from
 * the lists themselves.
 */
#include "tests/support/BMFontWriter.h"

#include <sstream>

namespace testsupport {

std::string writeBMFont(const FntDescription& font)
{
    std::ostringstream out;
    // Names are put between quotes without escaping, so a face or page name must not contain a
    // quote itself.
    out << "info face=\"" << font.face << "\" size=" << font.size
        << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n";
    out << "common lineHeight=" << font.lineHeight << " base=" << font.base << " scaleW=" << font.scaleW
        << " scaleH=" << font.scaleH << " pages=" << font.pages.size() << " packed=0\n";
    // A page's id is its position in the list, and that is the number FntChar::page has to hold.
    for (std::size_t i = 0; i < font.pages.size(); ++i)
        out << "page id=" << i << " file=\"" << font.pages[i] << "\"\n";
    out << "chars count=" << font.chars.size() << "\n";
    for (const FntChar& c : font.chars)
        out << "char id=" << c.id << "   x=" << c.x << " y=" << c.y << " width=" << c.width
            << " height=" << c.height << " xoffset=" << c.xoffset << " yoffset=" << c.yoffset
            << " xadvance=" << c.xadvance << " page=" << c.page << " chnl=15\n";
    // Without pairs the whole kerning block is left out, rather than written with a count of 0.
    if (!font.kernings.empty()) {
        out << "kernings count=" << font.kernings.size() << "\n";
        for (const FntKerning& k : font.kernings)
            out << "kerning first=" << k.first << " second=" << k.second << " amount=" << k.amount << "\n";
    }
    return out.str();
}

FntDescription makeGridFont(int first, int count, int cell, int columns)
{
    FntDescription font;
    font.size = cell;
    font.lineHeight = cell;
    font.base = cell - 2;
    // Rounds up so that a partly filled last row gets its space: 10 characters in 4 columns give
    // (10 + 3) / 4 = 3 rows. `columns` must be positive, as it is the divisor here and in the
    // loop.
    const int rows = (count + columns - 1) / columns;
    font.scaleW = columns * cell;
    font.scaleH = rows * cell;
    for (int i = 0; i < count; ++i) {
        FntChar c;
        c.id = first + i;
        // Cells fill row by row from the top left: with 4 columns and a cell of 16, index 6 lands
        // in column 2 of row 1, at x = 32, y = 16.
        c.x = (i % columns) * cell;
        c.y = (i / columns) * cell;
        c.width = cell;
        c.height = cell;
        c.xadvance = cell;
        font.chars.push_back(c);
    }
    return font;
}

} // namespace testsupport
