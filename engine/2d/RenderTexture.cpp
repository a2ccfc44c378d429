/*
 * Redirects the director's renderer into an image held by the node and shows that image through a
 * sprite. Drawing is bracketed by begin and end, which may be nested: _beginDepth counts the
 * levels, and only the outermost pair pushes and pops the render target. Pixels are kept bottom
 * row first and with premultiplied colour, which is why the sprite is flipped and blended
 * accordingly. Copies and saved files are taken from the same image.
 */
#include "engine/2d/RenderTexture.h"

#include "engine/2d/NodeFactory.h"
#include "engine/base/Director.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Renderer.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format, unsigned int)
{
    return autoreleasedIfInitialised(new RenderTexture(), [&](RenderTexture* rt) {
        return rt->initWithWidthAndHeight(width, height, format);
    });
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format)
{
    if (!Node::init())
        return false;
    RefPtr<Image> image = adoptRef(new Image());
    if (!image->initWithSize(width, height))
        return false;
    RefPtr<Texture2D> texture = adoptRef(new Texture2D());
    if (!texture->initWithImage(image.get()))
        return false;
    Sprite* sprite = Sprite::createWithTexture(texture.get());
    if (!sprite)
        return false;
    sprite->setFlippedY(true);
    sprite->setBlendFunc(BlendFunc::alphaPremultiplied());
    // The members are assigned only after every step has succeeded, so a failed call leaves the
    // previous picture in place.
    _image = image;
    _texture = texture;
    _sprite = sprite;
    _pixelFormat = format;
    return true;
}

void RenderTexture::begin()
{
    ++_beginDepth;
    if (_beginDepth > 1)
        return;
    // The renderer is remembered for end, which must pop the target from the one it was pushed
    // onto. Without a renderer the depth still counts, so begin and end stay paired.
    _activeRenderer = Director::getInstance().getRenderer();
    if (!_activeRenderer)
        return;
    TargetMapping mapping;
    mapping.bottomUp = true;
    _activeRenderer->pushRenderTarget(_image.get(), mapping);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    // The fill happens even in a nested call, where it wipes what the outer level has drawn into
    // the image so far.
    clear(r, g, b, a);
    begin();
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float) { beginWithClear(r, g, b, a); }

void RenderTexture::beginWithClear(float r, float g, float b, float a, float, int) { beginWithClear(r, g, b, a); }

void RenderTexture::end()
{
    // An end without a matching begin is ignored, so the depth cannot go negative and no foreign
    // target is popped.
    if (_beginDepth == 0)
        return;
    if (--_beginDepth > 0)
        return;
    if (_activeRenderer)
        _activeRenderer->popRenderTarget();
    _activeRenderer = nullptr;
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    _clearColor = Color4F(r, g, b, a);
    Color4B straight(_clearColor);
    // Adding 127 before dividing rounds to the nearest value: a channel of 200 at alpha 128 gives
    // 25727 / 255, which is 100.
    auto premultiply = [&](uint8_t c) { return static_cast<uint8_t>((c * straight.a + 127) / 255); };
    _image->fill(Color4B(premultiply(straight.r), premultiply(straight.g), premultiply(straight.b), straight.a));
}

Image* RenderTexture::newImage(bool flipImage) const
{
    if (!_image || _image->isEmpty())
        return nullptr;
    auto* copy = new Image();
    copy->initWithRawData(_image->getData(), _image->getDataLen(), _image->getWidth(), _image->getHeight(), 8, true);
    // Rows are stored bottom first, so the copy has to be flipped to stand upright.
    if (flipImage)
        copy->flipVertically();
    return copy;
}

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA, SaveCallback callback)
{
    return saveToFile(fileName, Image::Format::PNG, isRGBA, std::move(callback));
}

bool RenderTexture::saveToFile(const std::string& fileName, Image::Format format, bool isRGBA, SaveCallback callback)
{
    FileUtils* files = FileUtils::getInstance();
    std::string fullPath = files->writablePathForFilename(fileName);
    bool written = false;
    if (!fullPath.empty()) {
        // newImage hands over a reference that the caller owns; adoptRef takes it without adding
        // another, so the copy is released at the end of this block.
        RefPtr<Image> image = adoptRef(newImage(true));
        written = image && image->saveToFile(fullPath, format, !isRGBA);
    }
    if (callback) {
        // The callback runs later, so the captured reference keeps this node alive even if
        // everyone else releases it before then.
        RefPtr<RenderTexture> self(this);
        std::string reported = written ? fullPath : std::string();
        MainThreadQueue::getInstance().post([self, reported, callback]() { callback(self.get(), reported); });
    }
    return written;
}

void RenderTexture::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    if (!_visible || !_sprite)
        return;
    uint32_t flags = processParentFlags(parentTransform, parentFlags);
    // The sprite is not a child of this node, so it has to be visited explicitly with this node's
    // transform.
    _sprite->visit(renderer, _modelViewTransform, flags);
}

} // namespace engine
