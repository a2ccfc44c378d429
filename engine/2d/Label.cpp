/*
 * Lays out text and draws it from a vector font or a bitmap font. Setters that change the font
 * reopen it and then lay the text out again, setters that affect measurements only lay out, and
 * those that affect looks only mark the texture as stale. Vector text becomes one texture, built
 * when first needed at the frame's scale. Bitmap text becomes one quad per glyph, cut from the
 * font's page textures. The layout stays in points in both cases, so a new frame scale needs a new
 * picture but no new layout.
 */
#include "engine/2d/Label.h"

#include "engine/2d/NodeFactory.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/QuadBuilder.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/text/FontCache.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool endsWith(const std::string& text, const char* suffix)
{
    const std::string s(suffix);
    // The length is tested first, because for a text shorter than the suffix the unsigned
    // subtraction would wrap around.
    return text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}

// A system-font name that is in fact a font file of the game.
bool namesFontFile(const std::string& fontName)
{
    return (endsWith(fontName, ".ttf") || endsWith(fontName, ".otf") || endsWith(fontName, ".TTF"))
        && FileUtils::getInstance()->isFileExist(fontName);
}

// Lengths from callers and data: anything that is not a finite number counts as 0.
float finiteOrZero(float value)
{
    return std::isfinite(value) ? value : 0.f;
}

Size nonNegative(const Size& size)
{
    // The finite test comes first because std::max would let infinity through. A size of (-5,
    // infinity) becomes (0, 0).
    return Size(std::max(0.f, finiteOrZero(size.width)), std::max(0.f, finiteOrZero(size.height)));
}

} // namespace

Label::Label()
{
    _anchorPoint = Vec2(0.5f, 0.5f);
    _cascadeOpacityEnabled = true;
    _cascadeColorEnabled = true;
}

Label* Label::create()
{
    return autoreleasedIfInitialised(new Label(), [&](Label* label) { return label->init(); });
}

bool Label::init()
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // The font comes before the layout, which measures with it. Even an empty label therefore has
    // a font and a layout when create returns.
    refreshVectorFont();
    relayout();
    return true;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    Label* label = create();
    if (!label)
        return nullptr;
    // The fields are written directly instead of through the setters, so the text is laid out once
    // at the end and not after every value.
    label->_systemFontName = fontName;
    label->_systemFontSize = fontSize;
    label->_options.dimensions = nonNegative(dimensions);
    label->_options.hAlign = hAlignment;
    label->_options.vAlign = vAlignment;
    label->_codes = utf8::decode(text);
    label->_text = text;
    label->refreshVectorFont();
    label->relayout();
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    Label* label = create();
    if (!label)
        return nullptr;
    label->_options.dimensions = nonNegative(dimensions);
    label->_options.hAlign = hAlignment;
    label->_options.vAlign = vAlignment;
    label->_text = text;
    label->_codes = utf8::decode(text);
    // Called last, because it opens the font and lays out the text and options stored above. Its
    // result is not passed on: with an unusable font file the label still comes back, drawing in
    // the system font.
    label->setTTFConfig(TTFConfig(fontFilePath, fontSize));
    return label;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                            float maxLineWidth)
{
    Label* label = create();
    if (!label)
        return nullptr;
    label->_options.hAlign = hAlignment;
    // A limit that is negative or not finite is stored as 0.
    label->_options.maxLineWidth = std::max(0.f, finiteOrZero(maxLineWidth));
    label->_text = text;
    label->_codes = utf8::decode(text);
    label->setTTFConfig(config);
    return label;
}

Label* Label::createWithBMFont(const std::string& bmfontFilePath, const std::string& text,
                               TextHAlignment hAlignment, float maxLineWidth, const Vec2& imageOffset)
{
    Label* label = create();
    if (!label)
        return nullptr;
    label->_options.hAlign = hAlignment;
    label->_options.maxLineWidth = std::max(0.f, finiteOrZero(maxLineWidth));
    label->_text = text;
    label->_codes = utf8::decode(text);
    // Loads the font and its pages and lays out the stored text, so text and options have to be in
    // place before it.
    label->setBMFontFilePath(bmfontFilePath, imageOffset);
    return label;
}

// --- Font ------------------------------------------------------------------------------

unsigned Label::vectorStyle() const
{
    // _bold and _italics are the only source of the font style, whether they were set by a
    // TTFConfig or by the enable methods.
    unsigned style = kTTFStyleNormal;
    if (_bold)
        style |= kTTFStyleBold;
    if (_italics)
        style |= kTTFStyleItalic;
    return style;
}

RefPtr<TTFFont> Label::openVectorFont(float size, bool* fallback) const
{
    // A TTF label tries its file and then the system font, and only that switch is reported
    // through fallback. A system-font label may name a font file too, but ending in the system
    // font is no fallback for it. A bitmap label gets null. The size is a parameter so that
    // rebuildTexture can ask for the same face at frame scale.
    FontCache& fonts = FontCache::getInstance();
    RefPtr<TTFFont> font;
    if (fallback)
        *fallback = false;
    if (_labelType == LabelType::TTF) {
        font = fonts.getTTFFont(_ttfConfig.fontFilePath, size, vectorStyle());
        if (!font) {
            font = fonts.getSystemFont(size, vectorStyle());
            if (fallback)
                *fallback = true;
        }
    } else if (_labelType == LabelType::SYSTEM_FONT) {
        if (namesFontFile(_systemFontName))
            font = fonts.getTTFFont(_systemFontName, size, vectorStyle());
        if (!font)
            font = fonts.getSystemFont(size, vectorStyle());
    }
    return font;
}

void Label::refreshVectorFont()
{
    // Replaces the font but not the layout, so callers run relayout afterwards; until then the
    // glyph positions still come from the old font.
    _vectorFont = openVectorFont(getRenderingFontSize(), &_fontFallback);
    if (_fontFallback)
        log(LogLevel::Warn, "Label", "font file \"%s\" cannot be used; drawing in the system font",
            _ttfConfig.fontFilePath.c_str());
    markTextureDirty();
}

bool Label::setTTFConfig(const TTFConfig& config)
{
    _labelType = LabelType::TTF;
    _ttfConfig = config;
    // The bitmap font and its pages are released, since the label now draws from a vector font.
    _bitmapFont = nullptr;
    _pages.clear();
    // The style flags must be set before refreshVectorFont, which passes them on when it opens the
    // font.
    _bold = config.bold;
    _italics = config.italics;
    _style.underline = config.underline;
    _style.strikethrough = config.strikethrough;
    // A config without an outline leaves an outline that was set earlier in place, whereas
    // underline and strikethrough are overwritten either way.
    if (config.outlineSize > 0)
        _style.outlineSize = std::min(config.outlineSize, kMaxTextEffectSize);
    refreshVectorFont();
    relayout();
    // True only when the requested file itself is in use; text drawn in the fallback font counts
    // as failure.
    return _vectorFont && !_fontFallback;
}

bool Label::setBMFontFilePath(const std::string& bmfontFilePath, const Vec2& imageOffset, float fontSize)
{
    _labelType = LabelType::BMFONT;
    _bmFontPath = bmfontFilePath;
    _bmImageOffset = imageOffset;
    // The vector font is dropped and the old pages are cleared, so nothing of the previous font
    // remains if the new one fails to load.
    _vectorFont = nullptr;
    _pages.clear();
    _bitmapFont = FontCache::getInstance().getBMFont(bmfontFilePath);
    if (!_bitmapFont)
        log(LogLevel::Warn, "Label", "bitmap font \"%s\" is missing or damaged", bmfontFilePath.c_str());
    if (_bitmapFont) {
        TextureCache* textures = TextureCache::getInstance();
        const std::size_t pageCount = _bitmapFont->getConfiguration().getPageFiles().size();
        for (std::size_t i = 0; i < pageCount; ++i) {
            Texture2D* page = textures->addImage(_bitmapFont->getPagePath(static_cast<int>(i)));
            if (!page)
                log(LogLevel::Warn, "Label", "page %zu of bitmap font \"%s\" is missing", i, bmfontFilePath.c_str());
            // A missing page is stored as null instead of being skipped, so that an index into
            // _pages stays equal to the font's page number. Drawing passes over its glyphs.
            _pages.emplace_back(page);
        }
    }
    // A positive size wins, then the font's own size, then 0 when no font was loaded.
    _bmFontSize = fontSize > 0.f ? fontSize : (_bitmapFont ? static_cast<float>(_bitmapFont->getConfiguration().getFontSize()) : 0.f);
    relayout();
    markTextureDirty();
    return _bitmapFont != nullptr;
}

void Label::setBMFontSize(float fontSize)
{
    const float own = _bitmapFont ? static_cast<float>(_bitmapFont->getConfiguration().getFontSize()) : 0.f;
    _bmFontSize = fontSize > 0.f ? fontSize : own;
    relayout();
}

void Label::setSystemFontName(const std::string& fontName)
{
    // The name alone does not decide: a TTF or bitmap label given the same name still has to
    // change over to the system font.
    if (_labelType == LabelType::SYSTEM_FONT && fontName == _systemFontName)
        return;
    _systemFontName = fontName;
    _labelType = LabelType::SYSTEM_FONT;
    _bitmapFont = nullptr;
    _pages.clear();
    refreshVectorFont();
    relayout();
}

void Label::setSystemFontSize(float fontSize)
{
    // The size is stored for every label type but takes effect only while a system font is in use;
    // setSystemFontName picks it up later.
    _systemFontSize = fontSize;
    if (_labelType == LabelType::SYSTEM_FONT) {
        refreshVectorFont();
        relayout();
    }
}

float Label::getRenderingFontSize() const
{
    switch (_labelType) {
    case LabelType::TTF:
        return _ttfConfig.fontSize;
    case LabelType::BMFONT:
        return _bmFontSize;
    case LabelType::SYSTEM_FONT:
        break;
    }
    return _systemFontSize;
}

// --- Text and layout -------------------------------------------------------------------

void Label::setString(const std::string& text)
{
    // Setting the same text again costs neither a layout nor a new texture.
    if (text == _text)
        return;
    _text = text;
    // _codes must follow _text, because the layout reads only the decoded code points.
    _codes = utf8::decode(text);
    relayout();
}

void Label::setDimensions(float width, float height)
{
    _options.dimensions = nonNegative(Size(width, height));
    relayout();
}

void Label::setMaxLineWidth(float maxLineWidth)
{
    _options.maxLineWidth = std::max(0.f, finiteOrZero(maxLineWidth));
    relayout();
}

void Label::enableWrap(bool enable)
{
    _options.wrap = enable;
    relayout();
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace)
{
    _options.breakWithoutSpace = breakWithoutSpace;
    relayout();
}

void Label::setLineSpacing(float spacing)
{
    // Negative spacing is kept and brings lines closer together; only values that are not finite
    // become 0. setAdditionalKerning treats its value the same way.
    _options.lineSpacing = finiteOrZero(spacing);
    relayout();
}

void Label::setLineHeight(float height)
{
    _options.lineHeight = std::max(0.f, finiteOrZero(height));
    relayout();
}

float Label::getLineHeight() const
{
    // Read from the last layout, not from the option that setLineHeight stores, so it is the
    // height actually used.
    return _layout.lineHeight;
}

void Label::setAdditionalKerning(float space)
{
    _options.additionalKerning = finiteOrZero(space);
    relayout();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    _options.hAlign = hAlignment;
    _options.vAlign = vAlignment;
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment)
{
    _options.hAlign = hAlignment;
    relayout();
}

void Label::setVerticalAlignment(TextVAlignment vAlignment)
{
    _options.vAlign = vAlignment;
    relayout();
}

void Label::updateContent()
{
    relayout();
}

void Label::relayout()
{
    // Bitmap and vector fonts are measured through the same Font interface, so one layout routine
    // serves both.
    const Font* font = _labelType == LabelType::BMFONT ? static_cast<const Font*>(_bitmapFont.get())
                                                       : static_cast<const Font*>(_vectorFont.get());
    _options.fontScale = 1.f;
    if (_labelType == LabelType::BMFONT && _bitmapFont) {
        const int own = _bitmapFont->getConfiguration().getFontSize();
        // A bitmap font made at 32 and shown at 48 gets a scale of 1.5. If either size is not
        // positive the scale stays 1, as it does for vector fonts, which are opened at the wanted
        // size.
        if (own > 0 && _bmFontSize > 0.f)
            _options.fontScale = _bmFontSize / static_cast<float>(own);
    }
    if (font)
        _layout = layoutText(_codes, *font, _options);
    else
        _layout = TextLayout();
    // The node's size follows the text: every relayout replaces it. The qualified call goes
    // straight to the base version, past any override.
    Node::setContentSize(_layout.contentSize);
    markTextureDirty();
}

// --- Look ------------------------------------------------------------------------------

void Label::setTextColor(const Color4B& color)
{
    _style.textColor = color;
    markTextureDirty();
}

void Label::enableOutline(const Color4B& outlineColor, int outlineSize)
{
    _style.outlineColor = outlineColor;
    // A size of 0 or less means "keep what is there": an outline of 3 stays 3, and a label without
    // one gets 1. Larger values are cut to kMaxTextEffectSize.
    if (outlineSize > 0)
        _style.outlineSize = std::min(outlineSize, kMaxTextEffectSize);
    else if (_style.outlineSize <= 0)
        _style.outlineSize = 1;
    markTextureDirty();
}

void Label::enableShadow(const Color4B& shadowColor, const Size& offset, int blurRadius)
{
    _style.shadow = true;
    _style.shadowColor = shadowColor;
    // The offset may be negative, which puts the shadow left of or below the text; the blur is
    // held between 0 and kMaxTextEffectSize.
    _style.shadowOffset = Vec2(finiteOrZero(offset.width), finiteOrZero(offset.height));
    _style.shadowBlur = std::clamp(blurRadius, 0, kMaxTextEffectSize);
    markTextureDirty();
}

void Label::enableGlow(const Color4B& glowColor)
{
    _style.glow = true;
    _style.glowColor = glowColor;
    markTextureDirty();
}

void Label::enableItalics()
{
    if (_italics)
        return;
    // Slanted glyphs come from a differently styled font, so this needs a new font and a new
    // layout. An underline only changes the picture.
    _italics = true;
    refreshVectorFont();
    relayout();
}

void Label::enableBold()
{
    if (_bold)
        return;
    _bold = true;
    refreshVectorFont();
    relayout();
}

void Label::enableUnderline()
{
    _style.underline = true;
    markTextureDirty();
}

void Label::enableStrikethrough()
{
    _style.strikethrough = true;
    markTextureDirty();
}

void Label::disableEffect()
{
    disableEffect(LabelEffect::ALL);
}

void Label::disableEffect(LabelEffect effect)
{
    const bool all = effect == LabelEffect::ALL;
    // Bold and italics are both cleared before the font is reopened, so ALL opens it once. Testing
    // the flags as well avoids reopening it when neither was on.
    bool fontChanged = false;
    if (all || effect == LabelEffect::OUTLINE)
        _style.outlineSize = 0;
    if (all || effect == LabelEffect::SHADOW)
        _style.shadow = false;
    if (all || effect == LabelEffect::GLOW)
        _style.glow = false;
    if (all || effect == LabelEffect::UNDERLINE)
        _style.underline = false;
    if (all || effect == LabelEffect::STRIKETHROUGH)
        _style.strikethrough = false;
    if ((all || effect == LabelEffect::BOLD) && _bold) {
        _bold = false;
        fontChanged = true;
    }
    if ((all || effect == LabelEffect::ITALICS) && _italics) {
        _italics = false;
        fontChanged = true;
    }
    if (fontChanged) {
        refreshVectorFont();
        relayout();
    }
    markTextureDirty();
}

// --- Drawing ---------------------------------------------------------------------------

float Label::frameScale()
{
    // Text is drawn at the frame's resolution, so one texel lands on one frame pixel.
    const GLView* view = Director::getInstance().getOpenGLView();
    const float scale = view ? view->getScaleX() : 1.f;
    // Limits the texture's size: a view scale of 6 is drawn at 4 and one of 0.1 at 0.25. A scale
    // that is not finite counts as 1, as does a missing view.
    return std::isfinite(scale) ? std::clamp(scale, 0.25f, 4.f) : 1.f;
}

void Label::rebuildTexture(float scale)
{
    // The state is settled before the work starts. If a later step fails, the texture stays null
    // and is not tried again on every frame, only after the next change of the label or the scale.
    _textureDirty = false;
    _textureScale = scale;
    _texture = nullptr;
    if (!_vectorFont)
        return;
    // The layout stays in points; only the glyph pictures come from the font at the
    // frame's size.
    RefPtr<TTFFont> font = std::fabs(scale - 1.f) < 1e-3f ? _vectorFont : openVectorFont(getRenderingFontSize() * scale);
    // If the font cannot be opened at the frame's size, the one used for the layout supplies the
    // glyphs.
    if (!font)
        font = _vectorFont;
    TextBitmap bitmap = rasterizeText(_layout, *font, _style, scale);
    if (bitmap.empty())
        return;
    RefPtr<Image> image = adoptRef(new Image());
    if (!image->initWithRawData(bitmap.pixels.data(), bitmap.pixels.size(), bitmap.width, bitmap.height, 8, true))
        return;
    RefPtr<Texture2D> texture = adoptRef(new Texture2D());
    if (!texture->initWithImage(image.get()))
        return;
    _texture = texture;
    // Margins reach beyond the layout on the left and at the bottom, so the rectangle starts at
    // negative coordinates. Dividing by the scale returns to points: at scale 2, a left margin of
    // 4 and a width of 208 pixels give x = -2 and a width of 104.
    _textureRect = Rect(-static_cast<float>(bitmap.marginLeft) / scale, -static_cast<float>(bitmap.marginBottom) / scale,
                        static_cast<float>(bitmap.width) / scale, static_cast<float>(bitmap.height) / scale);
}

Texture2D* Label::getTexture()
{
    // A bitmap label has no texture of its own, so its first page is returned, which may be null.
    if (_labelType == LabelType::BMFONT)
        return _pages.empty() ? nullptr : _pages.front().get();
    const float scale = frameScale();
    // The scale is compared on each call, so text turns sharp again after the view's scale changes
    // although the label itself did not.
    if (_textureDirty || scale != _textureScale)
        rebuildTexture(scale);
    return _texture.get();
}

void Label::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (!renderer || _layout.glyphs.empty())
        return;
    if (_labelType == LabelType::BMFONT)
        drawBitmapText(renderer, transform);
    else
        drawVectorText(renderer, transform);
}

void Label::drawVectorText(Renderer* renderer, const Mat4& transform)
{
    Texture2D* texture = getTexture();
    if (!texture)
        return;
    const Size size = texture->getContentSize();
    QuadCommand command;
    // The text colour went into the picture through _style, so only the node's colour and opacity
    // are applied here. Fading or tinting a node needs no new texture.
    setQuadCorners(command, transform, _textureRect, QuadTexCoords::fromPixelRect(Rect(Vec2(), size), size),
                   quadColor(_displayedColor, _displayedOpacity, true));
    command.texture = texture;
    command.blend = _blendFunc;
    command.node = this;
    renderer->drawQuad(command);
}

void Label::drawBitmapText(Renderer* renderer, const Mat4& transform)
{
    if (!_bitmapFont)
        return;
    // The text colour tints bitmap glyphs together with the node's colour and opacity.
    const Color3B tint(static_cast<uint8_t>(_displayedColor.r * _style.textColor.r / 255),
                       static_cast<uint8_t>(_displayedColor.g * _style.textColor.g / 255),
                       static_cast<uint8_t>(_displayedColor.b * _style.textColor.b / 255));
    // The product is divided by 255 to stay in range: opacity 128 with a text alpha of 128 gives
    // 16384 / 255, so 64.
    const auto opacity = static_cast<uint8_t>(_displayedOpacity * _style.textColor.a / 255);
    const Color4B color = quadColor(tint, opacity, true);
    const BMFontConfiguration& config = _bitmapFont->getConfiguration();
    for (const PlacedGlyph& glyph : _layout.glyphs) {
        const BMFontChar* c = config.findChar(glyph.code);
        // Skips characters the font lacks, glyphs without a picture, and page numbers outside the
        // list. The test for a negative page must precede the cast, which would turn it into a
        // huge index.
        if (!c || c->width == 0 || c->height == 0 || c->page < 0 || static_cast<std::size_t>(c->page) >= _pages.size())
            continue;
        Texture2D* page = _pages[static_cast<std::size_t>(c->page)].get();
        if (!page)
            continue;
        // Cut the glyph's rectangle to the page the picture really has.
        const Size pageSize = page->getContentSize();
        const Rect source = Rect(static_cast<float>(c->x), static_cast<float>(c->y), static_cast<float>(c->width),
                                 static_cast<float>(c->height))
                                .intersection(Rect(Vec2(), pageSize));
        if (source.size.width <= 0.f || source.size.height <= 0.f)
            continue;
        const float scale = _options.fontScale;
        // Page rows run downwards, so a cut at the page's lower edge removes the bottom of the
        // glyph. Placing the quad from the top edge keeps the rest in position: with a box from 0
        // to 20 and 15 rows left at scale 1, it spans 5 to 20.
        const Rect local(glyph.pen.x + glyph.metrics.box.origin.x,
                         glyph.pen.y + glyph.metrics.box.getMaxY() - source.size.height * scale,
                         source.size.width * scale, source.size.height * scale);
        QuadCommand command;
        setQuadCorners(command, transform, local, QuadTexCoords::fromPixelRect(source, pageSize), color);
        // The texture is set per glyph, because neighbouring characters may lie on different
        // pages.
        command.texture = page;
        command.blend = _blendFunc;
        command.node = this;
        renderer->drawQuad(command);
    }
}

} // namespace engine
