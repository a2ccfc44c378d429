/*
 * Wraps an Image as a texture: raw pixels are widened to four bytes each, turned into an Image and
 * passed to initWithImage, which sets the shared picture. A failed init leaves the earlier picture
 * in place. Filters and raw parameters are only stored here.
 */
#include "engine/renderer/Texture2D.h"

namespace engine {

namespace {
unsigned int nextTextureName()
{
    // Names start at 1, because the counter is raised before it is returned.
    static unsigned int next = 0;
    return ++next;
}
} // namespace

Texture2D::Texture2D() : _name(nextTextureName()) {}

bool Texture2D::initWithImage(Image* image)
{
    if (!image || image->isEmpty())
        return false;
    _image = image;
    return true;
}

bool Texture2D::initWithData(const void* data, std::size_t length, PixelFormat format, int width, int height)
{
    // The cap of 16384 per side keeps pixels * 4 at or below 2^30, which fits even a 32-bit
    // size_t.
    if (!data || width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    std::vector<unsigned char> rgba;
    switch (format) {
    case PixelFormat::RGBA8888:
    case PixelFormat::AUTO:
        // Surplus bytes are ignored: a 2 x 2 picture needs 16 and reads no more.
        if (length < pixels * 4)
            return false;
        rgba.assign(bytes, bytes + pixels * 4);
        break;
    case PixelFormat::RGB888:
        if (length < pixels * 3)
            return false;
        rgba.resize(pixels * 4);
        for (std::size_t i = 0; i < pixels; ++i) {
            rgba[i * 4] = bytes[i * 3];
            rgba[i * 4 + 1] = bytes[i * 3 + 1];
            rgba[i * 4 + 2] = bytes[i * 3 + 2];
            rgba[i * 4 + 3] = 255;
        }
        break;
    case PixelFormat::A8:
        if (length < pixels)
            return false;
        rgba.resize(pixels * 4);
        // White premultiplied by its alpha is the alpha itself, so a byte of 128 becomes (128,
        // 128, 128, 128).
        for (std::size_t i = 0; i < pixels; ++i)
            rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = rgba[i * 4 + 3] = bytes[i];
        break;
    default:
        return false;
    }
    RefPtr<Image> image = adoptRef(new Image());
    if (!image->initWithRawData(rgba.data(), rgba.size(), width, height, 8, true))
        return false;
    return initWithImage(image.get());
}

void Texture2D::setAntiAliasTexParameters()
{
    _params.minFilter = gl::LINEAR;
    _params.magFilter = gl::LINEAR;
}

void Texture2D::setAliasTexParameters()
{
    _params.minFilter = gl::NEAREST;
    _params.magFilter = gl::NEAREST;
}

std::vector<float> Texture2D::getTexParameter(int name) const
{
    auto it = _rawParams.find(name);
    return it == _rawParams.end() ? std::vector<float>() : it->second;
}

} // namespace engine
