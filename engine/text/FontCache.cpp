/*
 * Opens fonts on first request and hands the same object to later callers. Vector fonts, both
 * resource and system ones, go through findOrOpen and share one map; bitmap fonts have their own,
 * keyed by resolved path. Failed loads are not stored, so the next request tries again.
 */
#include "engine/text/FontCache.h"

#include "engine/platform/FileUtils.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

Bytes readTrustedFile(const std::string& path)
{
    // An unreadable file yields empty bytes, which createWithData answers with null.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string fontKey(const std::string& path, float size, unsigned style)
{
    // Size is keyed in hundredths: "a.ttf" at 12.5 without style gives "a.ttf|1250|0". Sizes that
    // round to the same hundredth share the font opened first.
    return path + '|' + std::to_string(std::lround(size * 100.f)) + '|' + std::to_string(style);
}

} // namespace

FontCache& FontCache::getInstance()
{
    static FontCache instance;
    return instance;
}

RefPtr<TTFFont> FontCache::findOrOpen(const std::string& key, const std::string& path, bool throughFileUtils,
                                      float size, unsigned style)
{
    auto it = _ttfFonts.find(key);
    if (it != _ttfFonts.end())
        return it->second;
    Bytes data = throughFileUtils ? FileUtils::getInstance()->getDataFromFile(path) : readTrustedFile(path);
    RefPtr<TTFFont> font = TTFFont::createWithData(std::move(data), size, style);
    if (font)
        _ttfFonts.emplace(key, font);
    return font;
}

RefPtr<TTFFont> FontCache::getTTFFont(const std::string& fontFile, float size, unsigned style)
{
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(fontFile);
    if (fullPath.empty())
        return nullptr;
    return findOrOpen(fontKey(fullPath, size, style), fullPath, true, size, style);
}

RefPtr<TTFFont> FontCache::getSystemFont(float size, unsigned style)
{
    // The installed bold face looks better than a synthesised one.
    const bool bold = (style & kTTFStyleBold) != 0;
    const std::string& path = bold ? _systemBoldFont : _systemFont;
    // The bold bit is removed so the bold file is not emboldened again; bold italic (3) opens it
    // with italic (2) alone.
    const unsigned synthesised = bold ? (style & ~static_cast<unsigned>(kTTFStyleBold)) : style;
    // The prefix keeps this entry apart from the same file opened through FileUtils.
    return findOrOpen("system:" + fontKey(path, size, synthesised), path, false, size, synthesised);
}

RefPtr<BMFont> FontCache::getBMFont(const std::string& fntFile)
{
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(fntFile);
    if (fullPath.empty())
        return nullptr;
    auto it = _bmFonts.find(fullPath);
    if (it != _bmFonts.end())
        return it->second;
    RefPtr<BMFont> font = BMFont::createWithFile(fullPath);
    if (font)
        _bmFonts.emplace(fullPath, font);
    return font;
}

void FontCache::setSystemFontPaths(const std::string& regular, const std::string& bold)
{
    // Fonts already cached stay under their old paths; the path is part of the key, so later
    // requests use the new one.
    _systemFont = regular;
    _systemBoldFont = bold;
}

void FontCache::clear()
{
    _ttfFonts.clear();
    _bmFonts.clear();
}

} // namespace engine
