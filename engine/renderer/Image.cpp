/*
 * Decodes, edits and encodes pictures held as tightly packed rows of four bytes per pixel, red,
 * green, blue, alpha, with colours premultiplied by alpha. Loading from a file reads the bytes and
 * passes them to the in-memory decoder, which uses SDL_image and then premultiplies. PNG output
 * goes through libpng and JPEG output through SDL_image, both into memory before a file is
 * written. Loaders empty the picture before they fail, and methods that change pixels also advance
 * a version counter.
 */
#include "engine/renderer/Image.h"

#include "engine/platform/FileUtils.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace engine {

namespace {

// Adding 127 rounds to the nearest value: colour 200 at alpha 128 gives (25600 + 127) / 255 = 100.
uint8_t premultiply(uint8_t c, uint8_t a) { return static_cast<uint8_t>((c * a + 127) / 255); }
// Approximate inverse of premultiply: 100 at alpha 128 gives (25500 + 64) / 128 = 199, so a round
// trip from 200 can lose a step. The cap at 255 handles a colour larger than its alpha, such as
// 200 at alpha 100, which would give 510.
uint8_t unpremultiply(uint8_t c, uint8_t a)
{
    // Avoids dividing by zero; a fully transparent pixel has no colour left to recover.
    if (a == 0)
        return 0;
    return static_cast<uint8_t>(std::min(255, (c * 255 + a / 2) / a));
}

void premultiplyRow(unsigned char* row, int width)
{
    for (int x = 0; x < width; ++x) {
        unsigned char* p = row + x * 4;
        uint8_t a = p[3];
        // Opaque pixels would come out unchanged, so they are skipped.
        if (a == 255)
            continue;
        p[0] = premultiply(p[0], a);
        p[1] = premultiply(p[1], a);
        p[2] = premultiply(p[2], a);
    }
}

// libpng reports errors by longjmp; the writer keeps only plain data on the stack of the
// function that calls setjmp, so nothing with a destructor is skipped.
struct PngSink {
    std::vector<unsigned char>* out;
};

// libpng delivers the encoded stream in pieces, so each call appends to what is there.
void pngWrite(png_structp png, png_bytep data, png_size_t length)
{
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    sink->out->insert(sink->out->end(), data, data + length);
}

// Memory needs no flushing, but passing a function keeps libpng from using its default one, which
// expects a FILE.
void pngFlush(png_structp) {}

bool writePng(const unsigned char* rows, int width, int height, int channels, std::vector<unsigned char>* out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Must be in place before the write calls below, because a libpng error in any of them jumps
    // back here with a nonzero result. The output may then hold part of a picture, which encodePng
    // discards.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    PngSink sink{out};
    png_set_write_fn(png, &sink, pngWrite, pngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows must be packed with no padding, width * channels bytes apart.
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(rows + static_cast<std::size_t>(y) * width * channels));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

namespace {
// Largest picture side accepted from data.
constexpr uint32_t kMaxImageSide = 16384;
} // namespace

bool Image::initWithImageData(const unsigned char* data, std::size_t length)
{
    // Advanced even when loading fails, because the old pixels are dropped either way.
    ++_version;
    _width = _height = 0;
    _pixels.clear();
    // The upper limit exists because SDL takes the length as an int.
    if (!data || length == 0 || length > static_cast<std::size_t>(INT32_MAX))
        return false;
    // Only PNG and JPEG are game formats. The decoder is chosen by signature, so bytes of any
    // other format (SVG, XCF, ...) never reach a decoder we do not ship pictures in.
    static const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const char* type = nullptr;
    // A PNG has its signature in bytes 0 to 7, and its header chunk puts width at 16 and height at
    // 20, both big-endian. Requiring 24 bytes keeps both reads inside the data.
    if (length >= 24 && std::memcmp(data, kPngSignature, 8) == 0) {
        // Refuse absurd sizes from the header before the decoder allocates for them.
        auto be32 = [data](std::size_t at) {
            return (uint32_t(data[at]) << 24) | (uint32_t(data[at + 1]) << 16) | (uint32_t(data[at + 2]) << 8)
                   | uint32_t(data[at + 3]);
        };
        // A side stored as 00 00 40 00 is 16384 and passes; 00 00 40 01 is refused.
        if (be32(16) == 0 || be32(20) == 0 || be32(16) > kMaxImageSide || be32(20) > kMaxImageSide)
            return false;
        type = "PNG";
    } else if (length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        type = "JPG";
    } else {
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(length));
    if (!rw)
        return false;
    // The argument 1 makes SDL_image close rw on success and on failure, so it must not be closed
    // again here.
    SDL_Surface* decoded = IMG_LoadTyped_RW(rw, 1, type);
    if (!decoded)
        return false;
    // RGBA32 means the byte order r, g, b, a in memory on any processor, which the code that
    // indexes pixels relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba)
        return false;
    // JPEG sizes were not looked at before decoding, so this is where the side limit applies to
    // them.
    bool ok = rgba->w > 0 && rgba->h > 0 && rgba->w <= int(kMaxImageSide) && rgba->h <= int(kMaxImageSide);
    if (ok) {
        _width = rgba->w;
        _height = rgba->h;
        _pixels.resize(static_cast<std::size_t>(_width) * _height * 4);
        SDL_LockSurface(rgba);
        for (int y = 0; y < _height; ++y) {
            unsigned char* row = _pixels.data() + static_cast<std::size_t>(y) * getStride();
            // Copied row by row because the surface's pitch may exceed the packed row length.
            std::memcpy(row, static_cast<const unsigned char*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                        static_cast<std::size_t>(getStride()));
            premultiplyRow(row, _width);
        }
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return ok;
}

bool Image::initWithImageFile(const std::string& path)
{
    // Covers the case where the file gives no bytes; otherwise initWithImageData advances the
    // counter again.
    ++_version;
    Bytes bytes = FileUtils::getInstance()->getDataFromFile(path);
    if (bytes.empty()) {
        _width = _height = 0;
        _pixels.clear();
        return false;
    }
    return initWithImageData(bytes.data(), bytes.size());
}

bool Image::initWithRawData(const unsigned char* data, std::size_t length, int width, int height,
                            int bitsPerComponent, bool premultiplied)
{
    ++_version;
    _width = _height = 0;
    _pixels.clear();
    if (!data || width <= 0 || height <= 0 || bitsPerComponent != 8 || width > 16384 || height > 16384)
        return false;
    std::size_t needed = static_cast<std::size_t>(width) * height * 4;
    // A 2 by 3 picture needs 24 bytes; extra input is ignored, while shorter input fails and
    // leaves the picture empty.
    if (length < needed)
        return false;
    _width = width;
    _height = height;
    _pixels.assign(data, data + needed);
    // Data flagged as premultiplied is taken as it is, without checking that colours stay within
    // alpha.
    if (!premultiplied)
        for (int y = 0; y < _height; ++y)
            premultiplyRow(_pixels.data() + static_cast<std::size_t>(y) * getStride(), _width);
    return true;
}

bool Image::initWithSize(int width, int height)
{
    ++_version;
    _width = _height = 0;
    _pixels.clear();
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return false;
    _width = width;
    _height = height;
    // All zero bytes means fully transparent.
    _pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
    return true;
}

Color4B Image::getPixel(int x, int y) const
{
    // Reading outside the picture gives transparent black, so callers may sample past the edges.
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return Color4B(0, 0, 0, 0);
    const unsigned char* p = _pixels.data() + static_cast<std::size_t>(y) * getStride() + x * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

// The colour is stored as given, so callers must premultiply it themselves. Positions outside the
// picture are ignored, though the version still advances.
void Image::setPixel(int x, int y, const Color4B& c)
{
    ++_version;
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return;
    unsigned char* p = _pixels.data() + static_cast<std::size_t>(y) * getStride() + x * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::fill(const Color4B& c)
{
    ++_version;
    if (_pixels.empty())
        return;
    const std::size_t stride = static_cast<std::size_t>(getStride());
    // Only the first row is written pixel by pixel; the loop below copies it to the others.
    for (int x = 0; x < _width; ++x) {
        _pixels[x * 4] = c.r;
        _pixels[x * 4 + 1] = c.g;
        _pixels[x * 4 + 2] = c.b;
        _pixels[x * 4 + 3] = c.a;
    }
    for (int y = 1; y < _height; ++y)
        std::memcpy(_pixels.data() + y * stride, _pixels.data(), stride);
}

void Image::flipVertically()
{
    ++_version;
    const std::size_t stride = static_cast<std::size_t>(getStride());
    // With height 5, rows 0 and 4 swap, then 1 and 3, and row 2 stays. An empty picture starts
    // with bottom at -1 and does nothing.
    for (int top = 0, bottom = _height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(_pixels.begin() + static_cast<std::ptrdiff_t>(top * stride),
                         _pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * stride),
                         _pixels.begin() + static_cast<std::ptrdiff_t>(bottom * stride));
}

// With alpha, colours are divided back to straight values, as PNG requires. Without it, the
// premultiplied colours are written directly, which shows the picture over black.
std::vector<unsigned char> Image::encodePng(bool withAlpha) const
{
    std::vector<unsigned char> out;
    if (isEmpty())
        return out;
    int channels = withAlpha ? 4 : 3;
    std::vector<unsigned char> straight(static_cast<std::size_t>(_width) * _height * channels);
    // The input index moves 4 bytes per pixel and the output index 3 or 4, depending on the
    // channels.
    for (std::size_t i = 0, o = 0; i < _pixels.size(); i += 4, o += channels) {
        uint8_t a = _pixels[i + 3];
        for (int c = 0; c < 3; ++c)
            straight[o + c] = withAlpha ? unpremultiply(_pixels[i + c], a) : _pixels[i + c];
        if (withAlpha)
            straight[o + 3] = a;
    }
    // Clearing a partial result lets callers treat an empty vector as failure.
    if (!writePng(straight.data(), _width, _height, channels, &out))
        out.clear();
    return out;
}

std::vector<unsigned char> Image::encodeJpeg(int quality) const
{
    std::vector<unsigned char> out;
    if (isEmpty())
        return out;
    // Premultiplied colours are the picture over black, which is what a JPEG can hold.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return out;
    SDL_LockSurface(surface);
    for (int y = 0; y < _height; ++y) {
        unsigned char* row = static_cast<unsigned char*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
        std::memcpy(row, _pixels.data() + static_cast<std::size_t>(y) * getStride(), static_cast<std::size_t>(getStride()));
        // The colours already include the alpha, so the surface is made opaque to keep it from
        // counting twice.
        for (int x = 0; x < _width; ++x)
            row[x * 4 + 3] = 255;
    }
    SDL_UnlockSurface(surface);
    // Room for any JPEG of this size: the raw pixels plus headers.
    std::vector<unsigned char> buffer(static_cast<std::size_t>(_width) * _height * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (rw) {
        // The 0 keeps the stream open so that its position afterwards tells how many bytes were
        // written. Quality is clamped to 1 to 100, so 0 becomes 1 and 250 becomes 100.
        if (IMG_SaveJPG_RW(surface, rw, 0, std::max(1, std::min(100, quality))) == 0) {
            Sint64 length = SDL_RWtell(rw);
            if (length > 0)
                out.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length));
        }
        SDL_RWclose(rw);
    }
    SDL_FreeSurface(surface);
    return out;
}

bool Image::saveToFile(const std::string& fullPath, bool isToRGB) const
{
    // Writes PNG whatever extension the path has.
    return saveToFile(fullPath, Format::PNG, isToRGB);
}

bool Image::saveToFile(const std::string& fullPath, Format format, bool isToRGB) const
{
    // isToRGB matters only for PNG, where it turns alpha off; JPEG ignores it.
    std::vector<unsigned char> bytes = format == Format::JPG ? encodeJpeg() : encodePng(!isToRGB);
    if (bytes.empty())
        return false;
    return FileUtils::getInstance()->writeDataToFile(Bytes(bytes.begin(), bytes.end()), fullPath);
}

} // namespace engine
