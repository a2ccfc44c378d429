/*
 * Builds small RGBA test pictures in memory and turns them into textures or PNG bytes. The
 * quadrant painter does the pixel work, and a solid picture is the same painter given one colour
 * four times.
 */
#include "tests/support/PictureWriter.h"

#include <vector>

namespace testsupport {

using engine::Color4B;
using engine::Image;
using engine::RefPtr;

RefPtr<Image> quadrantImage(int width, int height, const Color4B& topLeft, const Color4B& topRight,
                            const Color4B& bottomLeft, const Color4B& bottomRight)
{
    std::vector<unsigned char> bytes(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer halves leave the extra column or row of an odd size to the right and bottom:
            // at width 5, columns 0-1 are left and 2-4 right.
            bool left = x < width / 2, top = y < height / 2;
            const Color4B& c = top ? (left ? topLeft : topRight) : (left ? bottomLeft : bottomRight);
            // Rows are packed without padding, four bytes to a pixel.
            unsigned char* p = bytes.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    RefPtr<Image> image = engine::adoptRef(new Image());
    image->initWithRawData(bytes.data(), bytes.size(), width, height);
    return image;
}

RefPtr<Image> solidImage(int width, int height, const Color4B& color)
{
    return quadrantImage(width, height, color, color, color, color);
}

RefPtr<engine::Texture2D> textureOf(Image* image)
{
    RefPtr<engine::Texture2D> texture = engine::adoptRef(new engine::Texture2D());
    texture->initWithImage(image);
    return texture;
}

std::string pngBytes(const Image& image)
{
    std::vector<unsigned char> png = image.encodePng();
    return std::string(png.begin(), png.end());
}

} // namespace testsupport
