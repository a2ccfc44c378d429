/*
 * Shows one rectangle of a texture as a single quad. Setters that change what is shown meet in the
 * three-argument setTextureRect(), which stores the rectangle, sets the content size and
 * recomputes the drawn offset. draw() only reads this state and builds the quad and its texture
 * coordinates anew on each call.
 */
#include "engine/2d/Sprite.h"

#include "engine/2d/NodeFactory.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/renderer/QuadBuilder.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

Sprite::Sprite() = default;

Sprite* Sprite::create()
{
    return autoreleasedIfInitialised(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& filename)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return createWithTexture(texture);
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    if (!texture)
        return nullptr;
    Rect whole(Vec2(), texture->getContentSize());
    return autoreleasedIfInitialised(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, whole, false); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    if (!texture)
        return nullptr;
    return autoreleasedIfInitialised(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return nullptr;
    return autoreleasedIfInitialised(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName)
{
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

bool Sprite::init()
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// init() runs first so that the node is set up before the rectangle changes its content size. The
// rectangle's own size serves as the untrimmed size.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    if (!init())
        return false;
    _texture = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame || !init())
        return false;
    setSpriteFrame(frame);
    return true;
}

// On a sprite created empty, a first 64x64 texture sets a 64x64 rectangle; a 128x128 texture set
// next then shows only its top-left 64x64. Null removes the texture but keeps the rectangle.
void Sprite::setTexture(Texture2D* texture)
{
    _texture = texture;
    if (texture && !_hasRect)
        setTextureRect(Rect(Vec2(), texture->getContentSize()));
}

void Sprite::setTexture(const std::string& filename)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture)
        return;
    _texture = texture;
    // Drops the offset of an earlier trimmed frame. This must precede setTextureRect(), which
    // computes the drawn position from it.
    _unflippedOffsetPositionFromCenter = Vec2();
    setTextureRect(Rect(Vec2(), texture->getContentSize()));
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

// The content size has to be set before updateOffsetPosition(), which reads it together with
// `_rect`.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    _rect = rect;
    _rectRotated = rotated;
    _hasRect = true;
    setContentSize(untrimmedSize);
    updateOffsetPosition();
}

// Turns a centre-to-centre offset into a lower-left corner. With content 100x80, rectangle 60x40
// and offset (5, -10), the corner is (5 + 20, -10 + 20) = (25, 10); flipped in x it is (-5 + 20,
// 10) = (15, 10).
void Sprite::updateOffsetPosition()
{
    Vec2 relative = _unflippedOffsetPositionFromCenter;
    if (_flippedX)
        relative.x = -relative.x;
    if (_flippedY)
        relative.y = -relative.y;
    _offsetPosition.x = relative.x + (_contentSize.width - _rect.size.width) * 0.5f;
    _offsetPosition.y = relative.y + (_contentSize.height - _rect.size.height) * 0.5f;
}

// The offset is stored first because setTextureRect() uses it at the end. A frame without a
// texture keeps the sprite's present one and changes only the geometry.
void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return;
    _unflippedOffsetPositionFromCenter = frame->getOffset();
    if (frame->getTexture())
        _texture = frame->getTexture();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName)
{
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

// Builds a new frame on each call, with the content size as its original size. Flipping is not
// part of a frame and is not carried over.
SpriteFrame* Sprite::getSpriteFrame() const
{
    return SpriteFrame::createWithTexture(_texture.get(), _rect, _rectRotated, _unflippedOffsetPositionFromCenter,
                                          _contentSize);
}

// Textures are compared by pointer, and the frame's original size is not compared.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const
{
    return frame && frame->getTexture() == _texture.get() && frame->getRect() == _rect
           && frame->isRotated() == _rectRotated && frame->getOffset() == _unflippedOffsetPositionFromCenter;
}

// Only the quad's position is updated here; draw() mirrors the texture coordinates. A trimmed
// picture needs both to be mirrored about the content's centre.
void Sprite::setFlippedX(bool flipped)
{
    if (_flippedX == flipped)
        return;
    _flippedX = flipped;
    updateOffsetPosition();
}

void Sprite::setFlippedY(bool flipped)
{
    if (_flippedY == flipped)
        return;
    _flippedY = flipped;
    updateOffsetPosition();
}

// Draws nothing without a texture or with an empty rectangle. The quad covers the trimmed
// rectangle, not the whole content size.
void Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (!renderer || !_texture || _rect.size.width <= 0.f || _rect.size.height <= 0.f)
        return;
    QuadTexCoords uv = QuadTexCoords::fromPixelRect(_rect, _texture->getContentSize(), _rectRotated);
    if (_flippedX)
        uv.flipX();
    if (_flippedY)
        uv.flipY();
    QuadCommand command;
    setQuadCorners(command, transform, getQuadRect(), uv,
                   quadColor(_displayedColor, _displayedOpacity, _texture->hasPremultipliedAlpha()));
    command.texture = _texture.get();
    command.blend = _blendFunc;
    command.node = this;
    command.programState = _glProgramState;
    renderer->drawQuad(command);
}

} // namespace engine
