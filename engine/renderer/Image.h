#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Color.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A picture in memory: RGBA8888, premultiplied alpha, rows from the top.
// Decoding accepts PNG and JPEG; encoding writes PNG (straight alpha, as the format wants).
class Image : public Ref {
public:
    enum class Format { PNG, JPG };

    Image() = default;

    // Decodes PNG or JPEG bytes. False (and an empty image) when the bytes are not a
    // complete picture of a known format.
    bool initWithImageData(const unsigned char* data, std::size_t length);
    // Reads and decodes a file through FileUtils; false when missing or undecodable.
    bool initWithImageFile(const std::string& path);
    // Takes `width` × `height` RGBA8888 pixels. `premultiplied` says whether the colours
    // already carry their alpha; straight colours are premultiplied here. False when the
    // length is too short for the size or the size is not positive.
    bool initWithRawData(const unsigned char* data, std::size_t length, int width, int height,
                         int bitsPerComponent = 8, bool premultiplied = false);
    // A transparent picture of the size.
    bool initWithSize(int width, int height);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool isEmpty() const { return _pixels.empty(); }
    // Always true: pixels are kept premultiplied.
    bool hasPremultipliedAlpha() const { return true; }
    int getBitPerPixel() const { return 32; }
    const unsigned char* getData() const { return _pixels.data(); }
    // Counts as a change of the pixels (see getVersion).
    unsigned char* getMutableData()
    {
        ++_version;
        return _pixels.data();
    }
    // Grows with every change of the pixels (init, setPixel, fill, flip, getMutableData), so
    // copies made of them can tell when they are stale.
    uint64_t getVersion() const { return _version; }
    std::size_t getDataLen() const { return _pixels.size(); }
    // Bytes per row.
    int getStride() const { return _width * 4; }

    // The premultiplied pixel at (x, y), y counted from the top; transparent outside.
    Color4B getPixel(int x, int y) const;
    void setPixel(int x, int y, const Color4B& premultiplied);
    // Fills every pixel with a premultiplied colour.
    void fill(const Color4B& premultiplied);
    // Turns the picture upside down (the first row becomes the last).
    void flipVertically();

    // PNG bytes of the picture (straight alpha; without the alpha channel when `withAlpha`
    // is false). Empty when the picture is empty.
    std::vector<unsigned char> encodePng(bool withAlpha = true) const;
    // JPEG bytes of the picture over black (quality 1..100); empty when the picture is empty.
    std::vector<unsigned char> encodeJpeg(int quality = 90) const;
    // Writes a PNG to a full path (through FileUtils). `isToRGB` drops the alpha channel.
    bool saveToFile(const std::string& fullPath, bool isToRGB = false) const;
    // Writes PNG or JPEG; JPEG has no alpha channel.
    bool saveToFile(const std::string& fullPath, Format format, bool isToRGB) const;

private:
    int _width = 0;
    int _height = 0;
    uint64_t _version = 0;
    std::vector<unsigned char> _pixels;
};

} // namespace engine
