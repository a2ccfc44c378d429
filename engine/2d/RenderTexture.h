#pragma once

#include "engine/2d/Sprite.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Color.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {

class Renderer;

// An off-screen picture to draw into: between begin() and end(), everything visited with
// the director's renderer lands in the render texture instead of the frame, one pixel per
// point, the world origin at its lower-left corner.
//
// Like a graphics library's render texture, the pixels are stored bottom row first, so its
// sprite (getSprite) is flipped vertically to show them upright, and a plain sprite made
// from its texture shows them upside down. newImage and saveToFile give upright pictures.
// With no renderer (or the null renderer) nothing is drawn into it.
class RenderTexture : public Node {
public:
    using SaveCallback = std::function<void(RenderTexture*, const std::string&)>;

    // Null when a side is not positive. The format is recorded; pixels are RGBA8888.
    static RenderTexture* create(int width, int height,
                                 Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888,
                                 unsigned int depthStencilFormat = 0);

    bool initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format);

    void begin();
    // begin() after filling the picture with a colour (straight, 0..1).
    void beginWithClear(float r, float g, float b, float a);
    void beginWithClear(float r, float g, float b, float a, float depth);
    void beginWithClear(float r, float g, float b, float a, float depth, int stencil);
    void end();
    // Fills the picture with a colour (straight, 0..1) now.
    void clear(float r, float g, float b, float a);
    void clearDepth(float) {}
    void clearStencil(int) {}
    void setClearColor(const Color4F& color) { _clearColor = color; }
    const Color4F& getClearColor() const { return _clearColor; }

    Sprite* getSprite() const { return _sprite.get(); }
    void setSprite(Sprite* sprite) { _sprite = sprite; }
    Texture2D* getTexture() const { return _texture.get(); }
    Texture2D::PixelFormat getPixelFormat() const { return _pixelFormat; }

    // A copy of the picture; upright unless `flipImage` is false. The caller owns the
    // returned reference (release it). Null when the texture has no pixels.
    Image* newImage(bool flipImage = true) const;
    // Writes the picture as PNG (with alpha unless `isRGBA` is false) under `fileName` in
    // the writable folder. The callback runs at the start of the next frame, through the
    // main-thread queue, with the full path written (empty when writing failed). Returns
    // whether the file was written.
    bool saveToFile(const std::string& fileName, bool isRGBA = true, SaveCallback callback = nullptr);
    // The same in a chosen format (JPEG keeps no alpha).
    bool saveToFile(const std::string& fileName, Image::Format format, bool isRGBA = true,
                    SaveCallback callback = nullptr);

    // Draws the render texture's sprite (not the children).
    using Node::visit;
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    RenderTexture() = default;

    RefPtr<Image> _image;
    RefPtr<Texture2D> _texture;
    RefPtr<Sprite> _sprite;
    Texture2D::PixelFormat _pixelFormat = Texture2D::PixelFormat::RGBA8888;
    Color4F _clearColor{0.f, 0.f, 0.f, 0.f};
    // The renderer begin() pushed onto, so end() pops the same one; null when nothing
    // was pushed.
    Renderer* _activeRenderer = nullptr;
    int _beginDepth = 0;
};

} // namespace engine
