/*
 * Answers Font's questions from a parsed BMFont descriptor. Both factories end in createWithText,
 * which returns a font only after parse succeeds, so the const queries work on a usable
 * configuration. Glyph boxes are converted from the descriptor's y-down offsets to y-up ones.
 */
#include "engine/text/BMFont.h"

#include "engine/platform/FileUtils.h"

namespace engine {

RefPtr<BMFont> BMFont::createWithFile(const std::string& fntFile)
{
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(fntFile))
        return nullptr;
    return createWithText(files->getStringFromFile(fntFile), fntFile);
}

RefPtr<BMFont> BMFont::createWithText(const std::string& text, const std::string& fntFile)
{
    RefPtr<BMFont> font = adoptRef(new BMFont());
    if (!font->_configuration.parse(text))
        return nullptr;
    font->_fntFile = fntFile;
    return font;
}

std::string BMFont::getPagePath(int page) const
{
    const auto& pages = _configuration.getPageFiles();
    if (page < 0 || static_cast<std::size_t>(page) >= pages.size())
        return {};
    // The folder keeps its slash: "ui/title.fnt" with page "t.png" gives "ui/t.png".
    const std::size_t slash = _fntFile.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : _fntFile.substr(0, slash + 1);
    return folder + pages[static_cast<std::size_t>(page)];
}

bool BMFont::getGlyphMetrics(char32_t code, GlyphMetrics& out) const
{
    const BMFontChar* c = _configuration.findChar(code);
    if (!c)
        return false;
    out.advance = static_cast<float>(c->xAdvance);
    // The box's y is its bottom edge above the baseline: base 26, yOffset 5 and height 20 give 1,
    // and descenders go negative.
    out.box = Rect(static_cast<float>(c->xOffset), static_cast<float>(_configuration.getBase() - c->yOffset - c->height),
                   static_cast<float>(c->width), static_cast<float>(c->height));
    return true;
}

float BMFont::getKerning(char32_t left, char32_t right) const
{
    return static_cast<float>(_configuration.getKerning(left, right));
}

} // namespace engine
