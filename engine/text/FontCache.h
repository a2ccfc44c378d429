#pragma once

#include "engine/base/RefPtr.h"
#include "engine/text/BMFont.h"
#include "engine/text/TTFFont.h"

#include <map>
#include <string>

namespace engine {

// The fonts in use, opened once per (file, size, style).
//
// The system font is an installed font read straight from its path (a setting, not a name
// from data, so it is not bound to the resource folders); by default DejaVu Sans.
class FontCache {
public:
    static constexpr const char* kDefaultSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kDefaultSystemBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    static FontCache& getInstance();

    // A vector font from a file found through FileUtils; null when missing or not a font.
    RefPtr<TTFFont> getTTFFont(const std::string& fontFile, float size, unsigned style = kTTFStyleNormal);
    // The installed system font (the bold file for bold); null when it cannot be read.
    RefPtr<TTFFont> getSystemFont(float size, unsigned style = kTTFStyleNormal);
    // A bitmap font descriptor through FileUtils; null when missing or unusable.
    RefPtr<BMFont> getBMFont(const std::string& fntFile);

    void setSystemFontPaths(const std::string& regular, const std::string& bold);
    const std::string& getSystemFontPath() const { return _systemFont; }
    const std::string& getSystemBoldFontPath() const { return _systemBoldFont; }

    // Drops every cached font (labels keep the ones they hold).
    void clear();

private:
    FontCache() = default;

    RefPtr<TTFFont> findOrOpen(const std::string& key, const std::string& path, bool throughFileUtils, float size,
                               unsigned style);

    std::string _systemFont = kDefaultSystemFont;
    std::string _systemBoldFont = kDefaultSystemBoldFont;
    std::map<std::string, RefPtr<TTFFont>> _ttfFonts;
    std::map<std::string, RefPtr<BMFont>> _bmFonts;
};

} // namespace engine
