#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/BlendFunc.h"
#include "engine/math/Rect.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class SpriteFrame;

// A node that draws one textured quad: a rectangle of a texture (or of a sprite frame),
// centred on the anchor (0.5, 0.5) by default, tinted by the node's colour and opacity.
// The content size is the picture's untrimmed size; a trimmed picture is drawn at its
// offset inside it.
class Sprite : public Node {
public:
    // A sprite without a texture; it draws nothing until one is set.
    static Sprite* create();
    // From an image file through the texture cache; null when missing or undecodable.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    // Null when the texture is null.
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    // Null when the frame is null.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // From the sprite frame cache; null when no frame has the name.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    // Changes the texture. The texture rectangle is kept when one is set; a sprite without
    // one (created empty) takes the whole texture.
    virtual void setTexture(Texture2D* texture);
    // The whole picture of an image file; nothing changes when the file cannot be loaded.
    void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return _texture.get(); }

    // The part of the texture to draw, in points from the texture's top-left corner.
    // The content size becomes the rectangle's size.
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }

    // Shows a sprite frame: its texture, rectangle, rotation, offset and original size.
    virtual void setSpriteFrame(SpriteFrame* frame);
    // By name from the sprite frame cache; nothing changes when the name is unknown.
    void setSpriteFrame(const std::string& frameName);
    // A frame describing what the sprite shows now (autoreleased); null without a texture.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    virtual void setFlippedX(bool flipped);
    virtual void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    // Blend factors as graphics-library integers.
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // Where the drawn rectangle's lower-left corner lies inside the content size.
    const Vec2& getOffsetPosition() const { return _offsetPosition; }
    // The local rectangle the quad covers (before the node's transform).
    Rect getQuadRect() const { return Rect(_offsetPosition, _rect.size); }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Sprite();
    void updateOffsetPosition();

    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rectRotated = false;
    bool _hasRect = false;
    // Offset of the drawn rectangle's centre from the content's centre, before flipping.
    Vec2 _unflippedOffsetPositionFromCenter;
    Vec2 _offsetPosition;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendFunc _blendFunc = BlendFunc::alphaPremultiplied();
};

} // namespace engine
