#pragma once

#include "engine/base/RefPtr.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/Font.h"

#include <string>

namespace engine {

// A bitmap font: a parsed BMFont descriptor and the names of its page pictures (relative to
// the descriptor's folder). Metrics are the descriptor's pixels, one per point.
class BMFont : public Font {
public:
    // Reads and parses a descriptor through FileUtils; null when the file is missing or
    // unusable (see BMFontConfiguration::parse).
    static RefPtr<BMFont> createWithFile(const std::string& fntFile);
    // Parses descriptor text; `fntFile` only decides where the pages are looked for.
    static RefPtr<BMFont> createWithText(const std::string& text, const std::string& fntFile);

    const BMFontConfiguration& getConfiguration() const { return _configuration; }
    const std::string& getFntFile() const { return _fntFile; }
    // The file name of a page, joined to the descriptor's folder; "" for a bad index.
    std::string getPagePath(int page) const;

    float getLineHeight() const override { return static_cast<float>(_configuration.getLineHeight()); }
    float getAscent() const override { return static_cast<float>(_configuration.getBase()); }
    bool getGlyphMetrics(char32_t code, GlyphMetrics& out) const override;
    float getKerning(char32_t left, char32_t right) const override;

private:
    BMFont() = default;

    BMFontConfiguration _configuration;
    std::string _fntFile;
};

} // namespace engine
