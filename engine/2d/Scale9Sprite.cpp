/*
 * Draws a picture either as one stretched quad or as nine quads cut by its cap insets. The file
 * and frame factories start from the plain create() and end in setPicture(), which stores texture,
 * rectangle, rotation and insets together and resets the content size. Nothing is precomputed:
 * draw() derives the cuts anew from that state, so inset, size and mode changes need no refresh
 * step. Insets count y downwards from the picture's top, while the node's space counts y upwards,
 * and draw() converts between the two.
 */
#include "engine/2d/Scale9Sprite.h"

#include "engine/2d/NodeFactory.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/TextureSpan.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/renderer/QuadBuilder.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Runs a second initialisation step on a sprite that create() has already set up. A null sprite is
// passed through without calling `init`; when `init` fails only null is returned, and the sprite
// is not deleted here.
template <typename Init>
Scale9Sprite* made(Scale9Sprite* sprite, Init init)
{
    if (!sprite || !init(sprite))
        return nullptr;
    return sprite;
}

// Splits a length into border, middle, border; borders shrink in proportion when the
// length cannot hold both.
void splitLength(float length, float low, float high, float out[4])
{
    // With length 30 and borders 20 and 40, shrink is 0.5, the borders become 10 and 20, and the
    // edges 0, 10, 10, 30: the middle is empty. The second test keeps the division away from a
    // zero sum.
    if (low + high > length && low + high > 0.f) {
        const float shrink = length / (low + high);
        low *= shrink;
        high *= shrink;
    }
    out[0] = 0.f;
    out[1] = low;
    out[2] = length - high;
    out[3] = length;
}

// Moves the two inner edges of a split onto whole frame pixels. The pixel renderer blends
// each quad's anti-aliased edges on their own, so two quads meeting inside a pixel would
// leave a faint seam there. `scale` and `translate` map the node's axis to world points,
// `pixelsPerPoint` and `pixelOffset` world points to frame pixels.
void snapInnerEdges(float edges[4], float scale, float translate, float pixelsPerPoint, float pixelOffset)
{
    // Both values are divisors below. The negated comparison also turns away a NaN
    // `pixelsPerPoint`.
    if (std::fabs(scale) < 1e-6f || !(pixelsPerPoint > 0.f))
        return;
    for (int i = 1; i <= 2; ++i) {
        // With scale 1, translate 10.3, two pixels per point and no offset, edge 5 lies at pixel
        // 30.6, rounds to 31 and maps back to 5.2.
        const float pixel = std::round((scale * edges[i] + translate) * pixelsPerPoint + pixelOffset);
        const float snapped = ((pixel - pixelOffset) / pixelsPerPoint - translate) / scale;
        if (std::isfinite(snapped))
            edges[i] = snapped;
    }
    // Rounding can carry an inner edge past an outer one in a very small node. Edge 1 is clamped
    // first because it is the lower bound for edge 2; afterwards the four edges are in ascending
    // order and no part has a negative size.
    edges[1] = std::clamp(edges[1], edges[0], edges[3]);
    edges[2] = std::clamp(edges[2], edges[1], edges[3]);
}

} // namespace

Scale9Sprite::Scale9Sprite()
{
    _anchorPoint = Vec2(0.5f, 0.5f);
}

Scale9Sprite* Scale9Sprite::create()
{
    return autoreleasedIfInitialised(new Scale9Sprite(), [&](Scale9Sprite* sprite) { return sprite->init(); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets)
{
    return made(create(), [&](Scale9Sprite* s) { return s->initWithFile(file, Rect(), capInsets); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets)
{
    return made(create(), [&](Scale9Sprite* s) { return s->initWithFile(file, rect, capInsets); });
}

// The file is loaded first because the centre rectangle depends on the picture's size: for a 60x40
// picture, left 10, right 20, top 5 and bottom 15 give Rect(10, 5, 30, 20). Four zero insets give
// the whole picture as centre, not the middle thirds that a zero rectangle stands for.
Scale9Sprite* Scale9Sprite::createWithInsets(const std::string& file, float left, float right, float top,
                                             float bottom)
{
    Scale9Sprite* sprite = create(file);
    if (!sprite)
        return nullptr;
    const Size size = sprite->_rect.size;
    sprite->setCapInsets(Rect(left, top, size.width - left - right, size.height - top - bottom));
    return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    return made(create(), [&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets)
{
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName), capInsets);
}

bool Scale9Sprite::init()
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// Does not call init(), so the sprite must already have been through it. A rectangle without area
// selects the whole texture; any other is cropped to the texture, and setPicture() refuses it if
// nothing is left.
bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture)
        return false;
    const Rect whole(Vec2(), texture->getContentSize());
    const Rect part = rect.size.width > 0.f && rect.size.height > 0.f ? rect.intersection(whole) : whole;
    return setPicture(texture, part, false, capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    if (!frame || !frame->getTexture())
        return false;
    return setPicture(frame->getTexture(), frame->getRect(), frame->isRotated(), capInsets);
}

// The result is dropped: a null frame, or one without a texture, leaves the current picture as it
// was. On success the content size is reset, so a preferred size has to be set again afterwards.
void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    initWithSpriteFrame(frame, capInsets);
}

// The size check comes before any assignment, so a refused picture changes nothing. It also
// guarantees that `_originalSize` is positive whenever `_texture` is set, which draw() needs for
// its divisions.
bool Scale9Sprite::setPicture(Texture2D* texture, const Rect& rect, bool rotated, const Rect& capInsets)
{
    if (rect.size.width <= 0.f || rect.size.height <= 0.f)
        return false;
    _texture = texture;
    _rect = rect;
    _rotated = rotated;
    _originalSize = rect.size;
    _capInsets = capInsets;
    setContentSize(_originalSize);
    return true;
}

void Scale9Sprite::setCapInsets(const Rect& capInsets)
{
    _capInsets = capInsets;
}

// A zero rectangle on a 30x30 picture gives Rect(10, 10, 10, 10). Given Rect(20, 20, 20, -5), the
// right edge is cut from 40 to 30 and the negative height dropped, giving Rect(20, 20, 10, 0).
Rect Scale9Sprite::effectiveCenter() const
{
    const Size size = _originalSize;
    if (_capInsets == Rect())
        return Rect(size.width / 3.f, size.height / 3.f, size.width / 3.f, size.height / 3.f);
    // Kept inside the picture; a negative size counts as zero.
    const float x0 = std::clamp(_capInsets.origin.x, 0.f, size.width);
    const float y0 = std::clamp(_capInsets.origin.y, 0.f, size.height);
    // Using x0 and y0 as lower bounds keeps the far edges from falling before the near ones.
    const float x1 = std::clamp(_capInsets.origin.x + std::max(0.f, _capInsets.size.width), x0, size.width);
    const float y1 = std::clamp(_capInsets.origin.y + std::max(0.f, _capInsets.size.height), y0, size.height);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

float Scale9Sprite::getInsetLeft() const
{
    return effectiveCenter().origin.x;
}

float Scale9Sprite::getInsetTop() const
{
    return effectiveCenter().origin.y;
}

float Scale9Sprite::getInsetRight() const
{
    return _originalSize.width - effectiveCenter().getMaxX();
}

float Scale9Sprite::getInsetBottom() const
{
    return _originalSize.height - effectiveCenter().getMaxY();
}

// Starts from the effective centre, so the first call turns default thirds into an explicit
// rectangle. The right edge stays put: on a 30 wide picture with default thirds, inset 4 gives x 4
// and width 16, still ending at 20.
void Scale9Sprite::setInsetLeft(float inset)
{
    const Rect c = effectiveCenter();
    setCapInsets(Rect(inset, c.origin.y, c.getMaxX() - inset, c.size.height));
}

// Moves the centre's right edge and keeps its left one: with default thirds on a width of 30,
// inset 4 gives a width of 30 - 4 - 10 = 16.
void Scale9Sprite::setInsetRight(float inset)
{
    const Rect c = effectiveCenter();
    setCapInsets(Rect(c.origin.x, c.origin.y, _originalSize.width - inset - c.origin.x, c.size.height));
}

void Scale9Sprite::setInsetTop(float inset)
{
    const Rect c = effectiveCenter();
    setCapInsets(Rect(c.origin.x, inset, c.size.width, c.getMaxY() - inset));
}

void Scale9Sprite::setInsetBottom(float inset)
{
    const Rect c = effectiveCenter();
    setCapInsets(Rect(c.origin.x, c.origin.y, c.size.width, _originalSize.height - inset - c.origin.y));
}

// Cuts the picture in unit coordinates and the node in points, then pairs the two grids part by
// part.
void Scale9Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (!renderer || !_texture || _contentSize.width <= 0.f || _contentSize.height <= 0.f)
        return;
    const QuadTexCoords whole = QuadTexCoords::fromPixelRect(_rect, _texture->getContentSize(), _rotated);
    const Color4B color = quadColor(_displayedColor, _displayedOpacity, _texture->hasPremultipliedAlpha());
    // Parts without area are skipped, such as the left column when the left inset is 0.
    auto emit = [&](const Rect& local, const QuadTexCoords& uv) {
        if (local.size.width <= 0.f || local.size.height <= 0.f)
            return;
        QuadCommand command;
        setQuadCorners(command, transform, local, uv, color);
        command.texture = _texture.get();
        command.blend = _blendFunc;
        command.node = this;
        renderer->drawQuad(command);
    };

    if (_renderingType == RenderingType::SIMPLE) {
        emit(Rect(Vec2(), _contentSize), whole);
        return;
    }

    // Picture side: unit coordinates (x right, y up) of the slice boundaries.
    const Rect centre = effectiveCenter();
    const Size picture = _originalSize;
    const float srcX[4] = {0.f, centre.getMinX() / picture.width, centre.getMaxX() / picture.width, 1.f};
    // The subtraction from 1 turns y upwards, so the centre's bottom edge comes first: a centre
    // from 5 to 25 in a height of 40 gives 0, 0.375, 0.875, 1.
    const float srcY[4] = {0.f, 1.f - centre.getMaxY() / picture.height, 1.f - centre.getMinY() / picture.height, 1.f};
    // Node side: corners keep their size.
    float dstX[4], dstY[4];
    splitLength(_contentSize.width, centre.getMinX(), picture.width - centre.getMaxX(), dstX);
    splitLength(_contentSize.height, picture.height - centre.getMaxY(), centre.getMinY(), dstY);
    // These two matrix terms mix x and y. Snapping treats each axis by itself, so it is left out
    // once either term is nonzero.
    const bool axisAligned = std::fabs(transform.m[1]) < 1e-6f && std::fabs(transform.m[4]) < 1e-6f;
    if (axisAligned) {
        const GLView* view = Director::getInstance().getOpenGLView();
        const Rect viewport = view ? view->getViewPortRect() : Rect();
        snapInnerEdges(dstX, transform.m[0], transform.m[12], view ? view->getScaleX() : 1.f, viewport.origin.x);
        snapInnerEdges(dstY, transform.m[5], transform.m[13], view ? view->getScaleY() : 1.f, viewport.origin.y);
    }

    // Row 0 is the bottom one. Neighbouring parts read the same array entry for their common edge,
    // so they meet exactly; only the node side was snapped, the picture side keeps its cuts.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Rect local(dstX[column], dstY[row], dstX[column + 1] - dstX[column], dstY[row + 1] - dstY[row]);
            emit(local, texCoordsOfPart(whole, Vec2(srcX[column], srcY[row]), Vec2(srcX[column + 1], srcY[row + 1])));
        }
}

} // namespace engine
