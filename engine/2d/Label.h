#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/BlendFunc.h"
#include "engine/math/Color.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"
#include "engine/text/BMFont.h"
#include "engine/text/TTFFont.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRasterizer.h"

#include <string>
#include <vector>

namespace engine {

class Texture2D;

// A vector font file at a size, with the styles it is drawn in.
struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12.f;
    // Kept for callers that set it; glyphs are always rasterised on demand.
    bool distanceFieldEnabled = false;
    // A positive size draws an outline of that many points (in the outline colour).
    int outlineSize = 0;
    bool italics = false;
    bool bold = false;
    bool underline = false;
    bool strikethrough = false;

    TTFConfig() = default;
    TTFConfig(const std::string& file, float size, bool distanceField = false, int outline = 0, bool italic = false,
              bool boldFace = false, bool underlined = false, bool struckThrough = false)
        : fontFilePath(file), fontSize(size), distanceFieldEnabled(distanceField), outlineSize(outline),
          italics(italic), bold(boldFace), underline(underlined), strikethrough(struckThrough)
    {
    }
};

enum class LabelEffect { NORMAL, OUTLINE, SHADOW, GLOW, ITALICS, BOLD, UNDERLINE, STRIKETHROUGH, ALL };

// A node showing text in a vector font (a TTF file or the installed system font) or a
// bitmap font (BMFont). The text is laid out as soon as anything changes, so the content
// size is always that of the laid-out text (or the set dimensions); the anchor is the
// centre. Vector text is rasterised into one texture at the frame's resolution (the view's
// scale, so one texel lands on one frame pixel), drawn as one quad; bitmap text is
// drawn as one quad per glyph from the font's pages. Both are tinted by the node's colour
// and opacity.
class Label : public Node {
public:
    enum class LabelType { TTF, BMFONT, SYSTEM_FONT };

    // An empty label in the system font at size 12.
    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size(),
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    // A font file that cannot be found or read falls back to the system font (logged).
    static Label* createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                                const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0.f);
    // A missing or damaged descriptor gives a label without a font: it keeps its string
    // but lays out and draws nothing (content size zero).
    static Label* createWithBMFont(const std::string& bmfontFilePath, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0.f,
                                   const Vec2& imageOffset = Vec2());

    bool init() override;

    // --- Font ----------------------------------------------------------------------------
    // Switches to a vector font; false (after falling back to the system font) when the
    // file cannot be used.
    bool setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return _ttfConfig; }
    // Switches to a bitmap font; false (the label then has no font) when the descriptor
    // is missing or unusable. A positive `fontSize` sets the drawing size too.
    bool setBMFontFilePath(const std::string& bmfontFilePath, const Vec2& imageOffset = Vec2(),
                           float fontSize = 0.f);
    const std::string& getBMFontFilePath() const { return _bmFontPath; }
    // Draws a bitmap font at another size (its own size when 0 or less).
    void setBMFontSize(float fontSize);
    float getBMFontSize() const { return _bmFontSize; }
    void setSystemFontName(const std::string& fontName);
    const std::string& getSystemFontName() const { return _systemFontName; }
    void setSystemFontSize(float fontSize);
    float getSystemFontSize() const { return _systemFontSize; }
    LabelType getLabelType() const { return _labelType; }
    // The size glyphs are drawn at (vector fonts) or the bitmap font's drawing size.
    float getRenderingFontSize() const;

    // --- Text ----------------------------------------------------------------------------
    // UTF-8 text; invalid bytes are shown as U+FFFD.
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // Number of characters (code points).
    int getStringLength() const { return static_cast<int>(_codes.size()); }
    int getStringNumLines() const { return static_cast<int>(_layout.lines.size()); }

    // --- Layout --------------------------------------------------------------------------
    // A fixed box; a positive width also wraps lines at it.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _options.dimensions; }
    void setWidth(float width) { setDimensions(width, _options.dimensions.height); }
    void setHeight(float height) { setDimensions(_options.dimensions.width, height); }
    float getWidth() const { return _options.dimensions.width; }
    float getHeight() const { return _options.dimensions.height; }
    void setMaxLineWidth(float maxLineWidth);
    float getMaxLineWidth() const { return _options.maxLineWidth; }
    void enableWrap(bool enable);
    bool isWrapEnabled() const { return _options.wrap; }
    // Lets wrapped lines break between any two characters (text without spaces).
    void setLineBreakWithoutSpace(bool breakWithoutSpace);
    void setLineSpacing(float spacing);
    float getLineSpacing() const { return _options.lineSpacing; }
    // Replaces the font's line height (0 restores it).
    void setLineHeight(float height);
    float getLineHeight() const;
    void setAdditionalKerning(float space);
    float getAdditionalKerning() const { return _options.additionalKerning; }
    void setAlignment(TextHAlignment hAlignment) { setHorizontalAlignment(hAlignment); }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return _options.hAlign; }
    TextVAlignment getVerticalAlignment() const { return _options.vAlign; }

    // Lays the text out again and updates the content size. Every setter already does it;
    // it stays for callers that ask for it explicitly.
    void updateContent();
    // The current layout (glyph positions in the content box).
    const TextLayout& getTextLayout() const { return _layout; }

    // --- Look ----------------------------------------------------------------------------
    // Colour of the glyphs (straight alpha), under the node's colour and opacity.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _style.textColor; }
    // A size of 0 or less keeps the current size (1 when there is none).
    void enableOutline(const Color4B& outlineColor, int outlineSize = -1);
    void enableShadow(const Color4B& shadowColor = Color4B(0, 0, 0, 255), const Size& offset = Size(2.f, -2.f),
                      int blurRadius = 0);
    void enableGlow(const Color4B& glowColor);
    void enableItalics();
    void enableBold();
    void enableUnderline();
    void enableStrikethrough();
    // Turns every effect off.
    void disableEffect();
    void disableEffect(LabelEffect effect);
    bool isOutlineEnabled() const { return _style.outlineSize > 0; }
    int getOutlineSize() const { return _style.outlineSize; }
    const Color4B& getOutlineColor() const { return _style.outlineColor; }
    bool isShadowEnabled() const { return _style.shadow; }
    const Color4B& getShadowColor() const { return _style.shadowColor; }
    Size getShadowOffset() const { return Size(_style.shadowOffset.x, _style.shadowOffset.y); }
    int getShadowBlurRadius() const { return _style.shadowBlur; }
    bool isGlowEnabled() const { return _style.glow; }
    const Color4B& getGlowColor() const { return _style.glowColor; }
    bool isBold() const { return _bold; }
    bool isItalics() const { return _italics; }
    bool isUnderline() const { return _style.underline; }
    bool isStrikethrough() const { return _style.strikethrough; }

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // The texture the vector text was rasterised into (rasterising it now if needed), or the
    // first page of the bitmap font; null when there is nothing to show.
    Texture2D* getTexture();

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Label();

private:
    // Chooses the vector font for the current type, size and styles.
    void refreshVectorFont();
    // The vector font of this label's type and styles at a size; `fallback` tells whether
    // the system font stands in for a TTF file.
    RefPtr<TTFFont> openVectorFont(float size, bool* fallback = nullptr) const;
    static float frameScale();
    void relayout();
    void markTextureDirty() { _textureDirty = true; }
    void rebuildTexture(float scale);
    void drawVectorText(Renderer* renderer, const Mat4& transform);
    void drawBitmapText(Renderer* renderer, const Mat4& transform);
    unsigned vectorStyle() const;

    LabelType _labelType = LabelType::SYSTEM_FONT;
    std::string _text;
    std::u32string _codes;

    TTFConfig _ttfConfig;
    std::string _systemFontName;
    float _systemFontSize = 12.f;
    std::string _bmFontPath;
    Vec2 _bmImageOffset;
    float _bmFontSize = 0.f;
    bool _bold = false;
    bool _italics = false;

    RefPtr<TTFFont> _vectorFont;
    // The TTF file could not be used and the system font stands in.
    bool _fontFallback = false;
    RefPtr<BMFont> _bitmapFont;
    std::vector<RefPtr<Texture2D>> _pages;

    TextLayoutOptions _options;
    TextLayout _layout;
    TextStyle _style;
    BlendFunc _blendFunc = BlendFunc::alphaPremultiplied();

    RefPtr<Texture2D> _texture;
    // Where the texture is drawn in the content box (it includes the effects' margins).
    Rect _textureRect;
    // Frame pixels per point the texture was drawn for.
    float _textureScale = 1.f;
    bool _textureDirty = true;
};

} // namespace engine
