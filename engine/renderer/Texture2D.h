#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/BlendFunc.h"
#include "engine/math/Size.h"
#include "engine/renderer/Image.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// A picture the renderer can sample: the pixels of an Image plus the sampling state a
// graphics library keeps with a texture (filters, wrap modes, raw parameters).
// The texture shares its Image: a render texture draws into the image and the texture
// shows the new pixels at once.
class Texture2D : public Ref {
public:
    // Filters and wrap modes as graphics-library integers (gl::LINEAR, gl::REPEAT, ...).
    struct TexParams {
        int minFilter = gl::LINEAR;
        int magFilter = gl::LINEAR;
        int wrapS = gl::CLAMP_TO_EDGE;
        int wrapT = gl::CLAMP_TO_EDGE;
    };

    // Pixel layouts a caller may ask for; pictures are always kept as RGBA8888.
    enum class PixelFormat { AUTO, RGBA8888, RGB888, RGB565, A8, I8, AI88, RGBA4444, RGB5A1 };

    Texture2D();

    // Shares `image`; false when it is null or empty.
    bool initWithImage(Image* image);
    // Pixels given as a graphics library would upload them: RGBA8888 (taken as they are,
    // i.e. already premultiplied), RGB888 (opaque) or A8 (white with that alpha). False for
    // other formats, a non-positive size or too few bytes.
    bool initWithData(const void* data, std::size_t length, PixelFormat format, int width, int height);

    int getPixelsWide() const { return _image ? _image->getWidth() : 0; }
    int getPixelsHigh() const { return _image ? _image->getHeight() : 0; }
    // Size in points (one point per pixel).
    Size getContentSize() const { return Size(static_cast<float>(getPixelsWide()), static_cast<float>(getPixelsHigh())); }
    Size getContentSizeInPixels() const { return getContentSize(); }
    // The used part of the texture in texture coordinates; always 1 (no padding).
    float getMaxS() const { return 1.f; }
    float getMaxT() const { return 1.f; }
    bool hasPremultipliedAlpha() const { return true; }

    // Linear filtering for both directions (smooth scaling).
    void setAntiAliasTexParameters();
    // Nearest filtering for both directions (crisp pixels).
    void setAliasTexParameters();
    bool isAntiAlias() const { return _params.magFilter == gl::LINEAR; }
    void setTexParameters(const TexParams& params) { _params = params; }
    const TexParams& getTexParameters() const { return _params; }
    // Any other parameter (gl::TEXTURE_BORDER_COLOR: four floats), stored as given.
    void setTexParameter(int name, const std::vector<float>& values) { _rawParams[name] = values; }
    // The stored values, or empty when the parameter was never set.
    std::vector<float> getTexParameter(int name) const;

    // The pixels; null before init.
    Image* getImage() const { return _image.get(); }
    // A number unique to this texture in the process (for inspection and batching).
    unsigned int getName() const { return _name; }
    // The key the texture cache knows it by; empty when it is not cached.
    const std::string& getPath() const { return _path; }
    void setPath(const std::string& path) { _path = path; }

private:
    RefPtr<Image> _image;
    TexParams _params;
    std::map<int, std::vector<float>> _rawParams;
    unsigned int _name;
    std::string _path;
};

} // namespace engine
