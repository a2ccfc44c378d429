#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/BlendFunc.h"
#include "engine/math/Rect.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class SpriteFrame;
class Texture2D;

// A picture cut into nine parts by its cap insets, drawn at any size: the corners keep
// their size, the edges stretch along their length and the centre both ways. When the
// size is smaller than two corners, the corners shrink in proportion.
//
// Cap insets are the centre part of the picture: a rectangle in the picture's pixels with
// its origin at the picture's top-left corner (x right, y down). A zero rectangle means
// the middle third in both directions. The same can be given as four insets (left, right,
// top, bottom: the widths of the border strips).
//
// Drawn as nine quads. While the node is not rotated or skewed, the inner cuts are moved
// onto whole pixels of the view's frame, so the parts meet without a visible seam.
class Scale9Sprite : public Node {
public:
    enum class RenderingType { SIMPLE, SLICE };

    static Scale9Sprite* create();
    // The whole picture of the file (null when it cannot be read).
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = Rect());
    // The part `rect` (pixels, from the top-left) of the file's picture.
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file) { return create(file, capInsets); }
    static Scale9Sprite* createWithInsets(const std::string& file, float left, float right, float top, float bottom);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets = Rect());

    bool init() override;
    // Replaces the picture; the content size becomes the picture's size.
    bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());

    void setCapInsets(const Rect& capInsets);
    // The cap insets as given (a zero rectangle stays zero).
    const Rect& getCapInsets() const { return _capInsets; }
    void setInsetLeft(float inset);
    void setInsetRight(float inset);
    void setInsetTop(float inset);
    void setInsetBottom(float inset);
    float getInsetLeft() const;
    float getInsetRight() const;
    float getInsetTop() const;
    float getInsetBottom() const;

    // The drawn size (the picture's own size until set).
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return _contentSize; }
    const Size& getOriginalSize() const { return _originalSize; }

    void setRenderingType(RenderingType type) { _renderingType = type; }
    RenderingType getRenderingType() const { return _renderingType; }
    void setScale9Enabled(bool enabled) { _renderingType = enabled ? RenderingType::SLICE : RenderingType::SIMPLE; }
    bool isScale9Enabled() const { return _renderingType == RenderingType::SLICE; }

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    Texture2D* getTexture() const { return _texture.get(); }
    const Rect& getTextureRect() const { return _rect; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Scale9Sprite();

private:
    bool setPicture(Texture2D* texture, const Rect& rect, bool rotated, const Rect& capInsets);
    // The centre part actually used, inside the picture.
    Rect effectiveCenter() const;

    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rotated = false;
    Size _originalSize;
    Rect _capInsets;
    RenderingType _renderingType = RenderingType::SLICE;
    BlendFunc _blendFunc = BlendFunc::alphaPremultiplied();
};

} // namespace engine
