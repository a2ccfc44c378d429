/*
 * Holds the description of a picture inside a texture and builds it through one path: the shorter
 * factories fill in untrimmed defaults, and the private initWithTexture() stores the values.
 */
#include "engine/2d/SpriteFrame.h"

#include "engine/renderer/TextureCache.h"

namespace engine {

// Describes an untrimmed picture: no rotation, a zero offset and the rectangle's size as original
// size.
SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect)
{
    return create(textureFile, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize)
{
    return createWithTexture(TextureCache::getInstance()->addImage(textureFile), rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect)
{
    return createWithTexture(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize)
{
    // Checked before allocating, so a failed texture load from create() ends here as null.
    if (!texture)
        return nullptr;
    auto* frame = new SpriteFrame();
    frame->initWithTexture(texture, rect, rotated, offset, originalSize);
    // The caller gets no ownership and must retain the frame to keep it beyond the autorelease
    // pool.
    frame->autorelease();
    return frame;
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize)
{
    _texture = texture;
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

// The texture is shared, not copied. Unlike createWithTexture(), this also works on a frame whose
// texture is null.
SpriteFrame* SpriteFrame::clone() const
{
    auto* frame = new SpriteFrame();
    frame->initWithTexture(_texture.get(), _rect, _rotated, _offset, _originalSize);
    frame->autorelease();
    return frame;
}

} // namespace engine
